/*
 * Finds a dialog from outside the thread that shows it, records what it looks like and closes it
 * with a key. WatchForDialog has to be started before the call that opens the dialog, because a
 * modal call does not return until the dialog is closed. Its worker polls for the window, waits
 * for the focus to settle, lets ReadDialog fill a DialogView, and only then posts the key. The
 * enumeration callbacks receive their target through the LPARAM.
 */
#include "dialog_watch.hpp"

#include <chrono>
#include <thread>

#include "tests/win32_deadline.hpp"

namespace {

// `lParam` points to the HWND to fill. Matches the system's dialog class, and returning FALSE
// stops the enumeration at the first visible one.
BOOL CALLBACK FindDialog(HWND window, LPARAM lParam)
{
    wchar_t name[16]{};
    GetClassNameW(window, name, 16);
    if (IsWindowVisible(window) && std::wstring(name) == L"#32770") {
        *reinterpret_cast<HWND*>(lParam) = window;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK CollectEnabledOthers(HWND window, LPARAM lParam)
{
    auto& view = *reinterpret_cast<DialogView*>(lParam);
    if (window != view.handle && IsWindowVisible(window) && IsWindowEnabled(window))
        view.enabledOthers.push_back(window);
    return TRUE;
}

std::wstring TextOf(HWND window)
{
    // One extra character leaves room for the terminator; the resize then cuts the string to what
    // was really copied, down to empty.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

BOOL CALLBACK AddControl(HWND child, LPARAM lParam)
{
    auto& view = *reinterpret_cast<DialogView*>(lParam);
    if (!IsWindowVisible(child))
        return TRUE;
    wchar_t name[64]{};
    GetClassNameW(child, name, 64);
    RECT box{};
    GetWindowRect(child, &box);
    MapWindowPoints(nullptr, view.handle, reinterpret_cast<POINT*>(&box), 2);
    // A control that was never given a font answers WM_GETFONT with null, and `font` then stays
    // all zeros.
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(child, WM_GETFONT, 0, 0)), sizeof font, &font);
    view.controls.push_back({child, name, TextOf(child), GetDlgCtrlID(child), GetWindowLongPtrW(child, GWL_STYLE), box,
                             font});
    return TRUE;
}

}  // namespace

DialogView ReadDialog(HWND dialog, DWORD thread)
{
    DialogView view;
    // Set before the enumerations, since CollectEnabledOthers leaves this window out and
    // AddControl maps boxes into its client area.
    view.handle = dialog;
    view.title = TextOf(dialog);
    view.style = GetWindowLongPtrW(dialog, GWL_STYLE);
    view.exStyle = GetWindowLongPtrW(dialog, GWL_EXSTYLE);
    GetWindowRect(dialog, &view.outer);
    GetClientRect(dialog, &view.client);
    view.owner = GetWindow(dialog, GW_OWNER);
    EnumThreadWindows(thread, CollectEnabledOthers, reinterpret_cast<LPARAM>(&view));
    GUITHREADINFO gui{};
    gui.cbSize = sizeof gui;
    GetGUIThreadInfo(thread, &gui);
    view.focus = gui.hwndFocus;
    const auto procedure = GetWindowLongPtrW(dialog, DWLP_DLGPROC);
    // The flags make the call take the pointer as an address inside a module instead of a name,
    // and leave the reference count alone, so nothing has to be released.
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<const wchar_t*>(procedure), &view.procedureModule);
    EnumChildWindows(dialog, AddControl, reinterpret_cast<LPARAM>(&view));
    return view;
}

// The pointers lead into `controls` and hold only while this view lives and that vector is
// unchanged.
std::vector<const DialogView::Control*> DialogView::Buttons() const
{
    std::vector<const Control*> buttons;
    for (const Control& control : controls)
        if (_wcsicmp(control.className.c_str(), L"Button") == 0)
            buttons.push_back(&control);
    return buttons;
}

std::vector<std::wstring> DialogView::Texts() const
{
    std::vector<std::wstring> texts;
    // The type is a number in the low bits, not a flag: SS_SIMPLE (11) contains the bits of
    // SS_ICON (3), so it is masked and compared whole.
    for (const Control& control : controls)
        if (_wcsicmp(control.className.c_str(), L"Static") == 0 && (control.style & SS_TYPEMASK) != SS_ICON)
            texts.push_back(control.text);
    return texts;
}

bool DialogView::HasIcon() const
{
    for (const Control& control : controls)
        if (_wcsicmp(control.className.c_str(), L"Static") == 0 && (control.style & SS_TYPEMASK) == SS_ICON)
            return true;
    return false;
}

std::future<DialogView> WatchForDialog(DWORD thread, WPARAM key)
{
    // The async policy forces a real thread. A deferred task would run only at get(), which the
    // caller cannot reach while its dialog is open.
    return std::async(std::launch::async, [thread, key] {
        using namespace std::chrono;
        const auto waitUntil = [](const auto& done) {
            for (const auto deadline = steady_clock::now() + kDeadline; !done(); std::this_thread::sleep_for(milliseconds(20)))
                if (steady_clock::now() > deadline)
                    return false;
            return true;
        };
        HWND dialog = nullptr;
        if (!waitUntil([&] {
                EnumThreadWindows(thread, FindDialog, reinterpret_cast<LPARAM>(&dialog));
                return dialog != nullptr;
            }))
            return DialogView{};
        // The dialog has finished opening once the focus is on it or one of its controls; read
        // it then (or after the deadline, as it is, for the test's checks to show what is wrong).
        waitUntil([&] {
            GUITHREADINFO gui{};
            gui.cbSize = sizeof gui;
            return GetGUIThreadInfo(thread, &gui) && gui.hwndFocus &&
                   (gui.hwndFocus == dialog || IsChild(dialog, gui.hwndFocus));
        });
        DialogView view = ReadDialog(dialog, thread);
        HWND target = view.focus ? view.focus : dialog;
        // The last argument mimics the keyboard: repeat count 1 for the press, and for the release
        // also the two top bits, which mean the key was down and is going up.
        PostMessageW(target, WM_KEYDOWN, key, 1);
        PostMessageW(target, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
        return view;
    });
}
