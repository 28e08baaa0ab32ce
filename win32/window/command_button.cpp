#include "win32/window/command_button.hpp"

#include <commctrl.h>

#include <system_error>

namespace {

constexpr UINT_PTR SubclassId = 1;

}  // namespace

CommandButton::CommandButton(HWND button, std::function<void(std::exception_ptr)> failed)
    : button_(button), failed_(std::move(failed))
{
    if (!SetWindowSubclass(button_, Procedure, SubclassId, reinterpret_cast<DWORD_PTR>(this)))
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), "SetWindowSubclass");
}

CommandButton::~CommandButton()
{
    RemoveWindowSubclass(button_, Procedure, SubclassId);
}

LRESULT CALLBACK CommandButton::Procedure(HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                          DWORD_PTR self)
{
    try {
        const LRESULT result = DefSubclassProc(button, message, wParam, lParam);
        if (message == WM_SETFOCUS)
            SendMessageW(button, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
        else if (message == WM_KILLFOCUS)
            SendMessageW(button, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
        return result;
    } catch (...) {
        reinterpret_cast<CommandButton*>(self)->failed_(std::current_exception());
        return 0;
    }
}
