#pragma once

#include <windows.h>

// Remembers the active window and the control with the keyboard focus while a dialog is open,
// and gives both back when the dialog has gone, as far as they still exist.
class FocusReturn {
public:
    FocusReturn();
    ~FocusReturn();
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

    HWND ActiveWindow() const { return active_; }

private:
    HWND active_;
    HWND focus_;
};
