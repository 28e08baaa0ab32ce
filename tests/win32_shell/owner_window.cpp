/*
 * Opens a real window with two edit fields and leaves the focus in the second.
 */
#include "owner_window.hpp"

OwnerWindow::OwnerWindow()
{
    window_ = CreateWindowExW(0, L"STATIC", L"Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 400, 200, nullptr,
                              nullptr, nullptr, nullptr);
    first_ = CreateWindowExW(0, L"EDIT", L"first", WS_CHILD | WS_VISIBLE, 10, 10, 100, 20, window_, nullptr,
                             nullptr, nullptr);
    second_ = CreateWindowExW(0, L"EDIT", L"second", WS_CHILD | WS_VISIBLE, 10, 40, 100, 20, window_, nullptr,
                              nullptr, nullptr);
    SetForegroundWindow(window_);
    SetActiveWindow(window_);
    // This comes last because activating a window gives it the focus, which would take it from the
    // field.
    SetFocus(second_);
}

OwnerWindow::~OwnerWindow()
{
    // Destroying the parent destroys both child fields with it.
    DestroyWindow(window_);
}
