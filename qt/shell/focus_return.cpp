/*
 * Notes the active window and focused control when constructed and restores them, window first,
 * when destroyed.
 */
#include "focus_return.hpp"

#include <QApplication>

FocusReturn::FocusReturn()
    : window_(QApplication::activeWindow()), focus_(QApplication::focusWidget())
{
}

FocusReturn::~FocusReturn()
{
    if (window_)
        window_->activateWindow();
    if (focus_)
        focus_->setFocus(Qt::ActiveWindowFocusReason);
}
