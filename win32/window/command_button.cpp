/*
 * Follows a push button's focus through a window subclass that carries the object's address from
 * construction to destruction. Each message goes to the button's own handling first; on a focus
 * change the procedure then switches the frame and reports a gain. Exceptions end in the failure
 * callback, as they must not unwind through the system's message dispatch.
 */
#include "win32/window/command_button.hpp"

#include <commctrl.h>

#include <system_error>

namespace {

constexpr UINT_PTR SubclassId = 1;

}  // namespace

CommandButton::CommandButton(HWND button, std::function<void()> focused,
                             std::function<void(std::exception_ptr)> failed)
    : button_(button), focused_(std::move(focused)), failed_(std::move(failed))
{
    if (!SetWindowSubclass(button_, Procedure, SubclassId, reinterpret_cast<DWORD_PTR>(this)))
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), "SetWindowSubclass");
}

CommandButton::~CommandButton()
{
    // Procedure and id together identify the subclass, so both must match those given at
    // installation.
    RemoveWindowSubclass(button_, Procedure, SubclassId);
}

LRESULT CALLBACK CommandButton::Procedure(HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                          DWORD_PTR self)
{
    auto* commandButton = reinterpret_cast<CommandButton*>(self);
    try {
        const LRESULT result = DefSubclassProc(button, message, wParam, lParam);
        if (message == WM_SETFOCUS) {
            // The final TRUE has the button redrawn at once in its new style.
            SendMessageW(button, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
            commandButton->focused_();
        } else if (message == WM_KILLFOCUS)
            SendMessageW(button, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
        return result;
    } catch (...) {
        commandButton->failed_(std::current_exception());
        return 0;
    }
}
