#pragma once

#include <windows.h>

// A shown, active top-level window holding two edit controls, the second with the focus: the
// window a dialog of the program is opened over.
class OwnerWindow {
public:
    OwnerWindow();
    ~OwnerWindow();
    OwnerWindow(const OwnerWindow&) = delete;
    OwnerWindow& operator=(const OwnerWindow&) = delete;

    HWND Handle() const { return window_; }
    HWND FocusedField() const { return second_; }

private:
    HWND window_;
    HWND first_;
    HWND second_;
};
