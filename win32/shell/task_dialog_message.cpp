/*
 * Shows a message through a task dialog function looked up at run time. ShowTaskDialogMessage
 * keeps a DialogState on its stack and passes its address as callback data; on creation the
 * callback centres the dialog and subclasses it for Escape. An exception in the callback is stored
 * in that state and rethrown after the modal call has returned.
 */
#include "win32/shell/task_dialog_message.hpp"

#include <exception>
#include <system_error>

#include "rules/desktop_center.hpp"

namespace {

struct DialogState {
    HWND owner;
    std::exception_ptr failure;
};

void CentreOnWorkArea(HWND dialog, HWND owner)
{
    RECT outer{};
    GetWindowRect(dialog, &outer);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    // Without an owner, the monitor the dialog itself is on decides.
    GetMonitorInfoW(MonitorFromWindow(owner ? owner : dialog, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    // Edges become a position and a size: a work area from 1920 to 3840 has left 1920 and width
    // 1920.
    const rules::Point place = rules::WorkAreaCenter({work.left, work.top, work.right - work.left,
                                                      work.bottom - work.top},
                                                     outer.right - outer.left, outer.bottom - outer.top);
    SetWindowPos(dialog, nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Escape comes to the dialog as IDCANCEL. Wine's task dialog takes that only from a button of
// that id, which this dialog lacks; closing the dialog is what cancelling means on every system.
LRESULT CALLBACK EscapeCloses(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    // lParam is zero when no control sent the command; one sent by a real button goes on to the
    // dialog.
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL && lParam == 0)
        return SendMessageW(dialog, WM_CLOSE, 0, 0);
    return DefSubclassProc(dialog, message, wParam, lParam);
}

HRESULT CALLBACK Callback(HWND dialog, UINT notification, WPARAM, LPARAM, LONG_PTR data)
{
    auto& state = *reinterpret_cast<DialogState*>(data);
    try {
        if (notification == TDN_CREATED) {
            CentreOnWorkArea(dialog, state.owner);
            SetWindowSubclass(dialog, EscapeCloses, 0, 0);
        }
    } catch (...) {
        // Handed on once the dialog has gone, never through the system's dialog code.
        state.failure = std::current_exception();
        // Posted, not sent, so the callback has returned before the dialog acts on the click and
        // closes.
        PostMessageW(dialog, TDM_CLICK_BUTTON, IDOK, 0);
    }
    return S_OK;
}

}  // namespace

TaskDialogIndirectFunction FindTaskDialog()
{
    // Finds the copy already loaded and adds no reference, so the function pointer is good only
    // while that library stays loaded.
    HMODULE library = GetModuleHandleW(L"comctl32.dll");
    if (!library)
        return nullptr;
    // The step through void (*)() avoids the compiler's warning about casting between unlike
    // function types.
    return reinterpret_cast<TaskDialogIndirectFunction>(
        reinterpret_cast<void (*)()>(GetProcAddress(library, "TaskDialogIndirect")));
}

void ShowTaskDialogMessage(TaskDialogIndirectFunction taskDialog, HINSTANCE instance, HWND owner,
                           const std::wstring& title, const std::wstring& text)
{
    static constexpr TASKDIALOG_BUTTON ok{IDOK, L"OK"};
    DialogState state{owner, nullptr};
    TASKDIALOGCONFIG config{};
    config.cbSize = sizeof config;
    config.hwndParent = owner;
    config.hInstance = instance;
    config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION;
    config.pszWindowTitle = title.c_str();
    config.pszContent = text.c_str();
    config.cButtons = 1;
    config.pButtons = &ok;
    config.nDefaultButton = IDOK;
    config.pfCallback = Callback;
    config.lpCallbackData = reinterpret_cast<LONG_PTR>(&state);
    const HRESULT result = taskDialog(&config, nullptr, nullptr, nullptr);
    // Comes before the check of the result: the simulated click on OK lets the dialog end
    // normally, so the HRESULT alone would hide the failure.
    if (state.failure)
        std::rethrow_exception(state.failure);
    if (FAILED(result))
        throw std::system_error(static_cast<int>(result), std::system_category(), "TaskDialogIndirect");
}
