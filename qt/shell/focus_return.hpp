#pragma once

#include <QPointer>
#include <QWidget>

// Remembers the active window and its focused control while a dialog is open, and gives
// both back when the dialog has gone, as long as they still exist.
class FocusReturn {
public:
    FocusReturn();
    ~FocusReturn();
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

    QWidget* activeWindow() const { return window_; }

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> focus_;
};
