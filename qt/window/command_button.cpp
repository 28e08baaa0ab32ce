/*
 * Ties the default-button state to the keyboard focus, so that a plain Enter presses the focused
 * button, and turns unmodified arrow keys into a signal. Other keys go on to QPushButton.
 */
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
    // The keypad modifier is not counted, so the keypad's Enter and arrows still work as plain
    // keys.
    const bool modified = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Only a plain Enter presses the active button.
        if (modified)
            event->ignore();
        else
            QPushButton::keyPressEvent(event);
        return;
    case Qt::Key_Right:
    case Qt::Key_Down:
        if (modified)
            break;
        emit focusStepRequested(true);
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
        if (modified)
            break;
        emit focusStepRequested(false);
        return;
    default:
        break;
    }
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
