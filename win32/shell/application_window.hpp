#pragma once

#include <windows.h>

#include <exception>
#include <functional>

// The program's hidden top-level window: no caption, never shown, not on the taskbar. It owns
// nothing the user sees; it hears the system's broadcasts, and refills the number settings when
// the regional settings change or the taskbar is made anew.
class ApplicationWindow {
public:
    // Throws std::system_error when the system refuses the window. Failures of its handlers
    // go to `handleException`.
    ApplicationWindow(HINSTANCE instance, std::function<void(std::exception_ptr)> handleException);
    ApplicationWindow(const ApplicationWindow&) = delete;
    ApplicationWindow& operator=(const ApplicationWindow&) = delete;
    ~ApplicationWindow();

    HWND Handle() const { return handle_; }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HINSTANCE instance_;
    std::function<void(std::exception_ptr)> handleException_;
    UINT taskbarCreated_;
    HWND handle_ = nullptr;
};
