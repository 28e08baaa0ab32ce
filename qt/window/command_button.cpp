#include "qt/window/command_button.hpp"

#include <QFocusEvent>
#include <QKeyEvent>

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent)
{
    // With auto-default off, QPushButton answers Enter only while the button is the default, which
    // focusInEvent arranges.
    setAutoDefault(false);
}

void CommandButton::keyPressEvent(QKeyEvent* event)
{
    // Only a plain Enter presses the active button.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        event->ignore();
    else
        QPushButton::keyPressEvent(event);
}

void CommandButton::focusInEvent(QFocusEvent* event)
{
    setDefault(true);
    QPushButton::focusInEvent(event);
}

void CommandButton::focusOutEvent(QFocusEvent* event)
{
    // Keep the default frame while a dialog or another window has the focus for a moment.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        setDefault(false);
    QPushButton::focusOutEvent(event);
}
