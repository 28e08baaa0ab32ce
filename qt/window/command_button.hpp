#pragma once

#include <QPushButton>

// A push button that is the window's active button while it has the focus: drawn with the
// default frame and pressed by Enter. The window moves the focus on the arrow keys.
class CommandButton : public QPushButton {
    Q_OBJECT

public:
    explicit CommandButton(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
