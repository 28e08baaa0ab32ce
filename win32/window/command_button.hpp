#pragma once

#include <windows.h>

#include <exception>
#include <functional>

// One of the window's push buttons: while it has the focus it is the window's active button
// and is drawn with the default-button frame. Its gaining the focus is reported, for the
// window's memory of its focus.
class CommandButton {
public:
    CommandButton(HWND button, std::function<void()> focused, std::function<void(std::exception_ptr)> failed);
    CommandButton(const CommandButton&) = delete;
    CommandButton& operator=(const CommandButton&) = delete;
    ~CommandButton();

private:
    static LRESULT CALLBACK Procedure(HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                      DWORD_PTR self);

    HWND button_;
    std::function<void()> focused_;
    std::function<void(std::exception_ptr)> failed_;
};
