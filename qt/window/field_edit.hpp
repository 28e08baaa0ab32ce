#pragma once

#include <QLineEdit>

// An input field: digits only when asked, its whole text selected on entry by the keyboard,
// and a click signal raised only after the field's own release handling. Drawn flat: its
// background colour with a plain one-pixel border instead of the style's sunken frame; bold
// text made heavier, as the window's labels are.
class FieldEdit : public QLineEdit {
    Q_OBJECT

public:
    FieldEdit(bool numbersOnly, const QFont& font, const QColor& background, const QColor& text,
              QWidget* parent = nullptr);

signals:
    // A left press and release inside this field's client area, not the second press of a double-click.
    void clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool RefusesTyped(const QString& text) const;

    bool numbersOnly_;
    bool leftPressed_ = false;
    // Set when a press of a button other than the left one brought the focus and with it the
    // whole text selected; that press then leaves the selection alone.
    bool selectedByPress_ = false;
    // Set when the focus left only for a moment (another window, a popup): coming back
    // then restores the old selection instead of selecting everything.
    bool returning_ = false;
};
