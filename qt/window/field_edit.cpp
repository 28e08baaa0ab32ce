#include "qt/window/field_edit.hpp"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

bool IsAsciiDigits(const QString& text)
{
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

const QColor BorderColor(0x7a, 0x7a, 0x7a);

}  // namespace

FieldEdit::FieldEdit(bool numbersOnly, const QColor& background, const QColor& text, QWidget* parent)
    : QLineEdit(parent), numbersOnly_(numbersOnly)
{
    // A palette and a painted border instead of a style sheet: the style-sheet style costs
    // start-up time and memory for what is one line of drawing.
    QPalette colors = palette();
    colors.setColor(QPalette::Base, background);
    colors.setColor(QPalette::Window, background);
    colors.setColor(QPalette::Text, text);
    colors.setColor(QPalette::WindowText, text);
    setPalette(colors);
    setFrame(false);
    // The text lies within the border, without padding.
    setTextMargins(1, 1, 1, 1);
}

void FieldEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    painter.setPen(BorderColor);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// A typed character is text the key would insert. Pasted text never comes this way, so it
// is not filtered.
bool FieldEdit::RefusesTyped(const QString& text) const
{
    return numbersOnly_ && !text.isEmpty() && text.at(0).isPrint() && !IsAsciiDigits(text);
}

void FieldEdit::keyPressEvent(QKeyEvent* event)
{
    // Ctrl or Alt alone make a shortcut (Ctrl+V pastes); AltGr, which some set-ups report
    // as Ctrl+Alt, types a character.
    const Qt::KeyboardModifiers held =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool typing = held == Qt::NoModifier || held == (Qt::ControlModifier | Qt::AltModifier);
    if (typing && RefusesTyped(event->text())) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void FieldEdit::inputMethodEvent(QInputMethodEvent* event)
{
    if (!numbersOnly_ || IsAsciiDigits(event->commitString())) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // Drop the composed characters; the field keeps its text.
    QInputMethodEvent refused(QString(), {});
    QLineEdit::inputMethodEvent(&refused);
    event->accept();
}

void FieldEdit::mousePressEvent(QMouseEvent* event)
{
    leftPressed_ = event->button() == Qt::LeftButton;
    QLineEdit::mousePressEvent(event);
}

void FieldEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    leftPressed_ = false;
    QLineEdit::mouseDoubleClickEvent(event);
}

void FieldEdit::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    const bool wasClick = leftPressed_ && event->button() == Qt::LeftButton;
    if (event->button() == Qt::LeftButton)
        leftPressed_ = false;
    // The client area is what lies within the one-pixel border.
    if (wasClick && rect().adjusted(1, 1, -1, -1).contains(event->position().toPoint()))
        emit clicked();
}

void FieldEdit::focusInEvent(QFocusEvent* event)
{
    const Qt::FocusReason reason = event->reason();
    const bool byLeftPress =
        reason == Qt::MouseFocusReason && (QGuiApplication::mouseButtons() & Qt::LeftButton);
    const bool backFromElsewhere =
        returning_ && (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason);
    returning_ = false;
    QLineEdit::focusInEvent(event);
    if (!byLeftPress && !backFromElsewhere)
        selectAll();
}

void FieldEdit::focusOutEvent(QFocusEvent* event)
{
    returning_ = event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
    QLineEdit::focusOutEvent(event);
}
