/*
 * Finds a dialog among the visible windows of a process and copies what it shows into a plain
 * structure. Reading takes one pass without waiting, so the dialog should already be complete.
 */
#include "dialog_view.hpp"

#include "process_windows.hpp"
#include "wait_until.hpp"

namespace e2e {

HWND WaitForDialog(DWORD processId, HWND mainWindow)
{
    HWND found = nullptr;
    WaitUntil([&] {
        for (HWND window : VisibleWindowsOf(processId))
            if (window != mainWindow)
                found = window;
        return found != nullptr;
    });
    return found;
}

DialogView ReadDialog(HWND dialog)
{
    DialogView view;
    view.window = dialog;
    view.title = CaptionOf(dialog);
    // The callback cannot capture, so the view travels as the context value; the call returns only
    // after the enumeration, while the view still exists. Returning TRUE goes on to the next
    // child.
    EnumChildWindows(
        dialog,
        [](HWND child, LPARAM context) -> BOOL {
            auto& v = *reinterpret_cast<DialogView*>(context);
            if (!IsWindowVisible(child))
                return TRUE;
            const std::wstring kind = ClassOf(child);
            // The static type is a number in the low bits, not a flag: SS_ICON is 3 and SS_CENTER
            // is 1, so testing without the mask would take centred text for an icon.
            const auto style = GetWindowLongW(child, GWL_STYLE);
            if (kind == L"Button") {
                // Handle and caption are added together, so the same index in both lists means the
                // same button.
                v.buttons.push_back(child);
                v.buttonCaptions.push_back(ControlText(child));
            } else if (kind == L"Static" && (style & SS_TYPEMASK) != SS_ICON) {
                v.texts.push_back(ControlText(child));
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&view));
    return view;
}

}  // namespace e2e
