#pragma once

#include <QPushButton>

// A push button that is the window's active button while it has the focus: drawn with the
// default frame and pressed by Enter. The arrow keys ask the window to move the focus.
class CommandButton : public QPushButton {
    Q_OBJECT

public:
    explicit CommandButton(QWidget* parent = nullptr);

signals:
    // Right and Down step forward, Left and Up back.
    void focusStepRequested(bool forward);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
