#include "message_dialog.hpp"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QWidget>

#include "focus_return.hpp"
#include "qt/window/frame_extents.hpp"
#include "rules/desktop_center.hpp"

namespace {

// QMessageBox settles its size only while it is being shown, so it is placed then, by its
// outer size, frame and all.
class ScreenCentredMessageBox : public QMessageBox {
public:
    ScreenCentredMessageBox(QWidget* owner, QScreen* screen) : QMessageBox(owner), screen_(screen) {}

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        const auto place = [this](const QMargins& frame) {
            const QRect workArea = screen_->availableGeometry();
            const QSize outer = size().grownBy(frame);
            const rules::Point outerAt = rules::WorkAreaCenter(
                {workArea.left(), workArea.top(), workArea.width(), workArea.height()}, outer.width(), outer.height());
            setGeometry(QRect(QPoint(outerAt.x + frame.left(), outerAt.y + frame.top()), size()));
        };
        place(FrameMarginsAhead(*this, place));
    }

private:
    QScreen* screen_;
};

}  // namespace

void ShowPlainMessage(QWidget* window, const QString& title, const QString& text)
{
    const FocusReturn focusReturn;
    QScreen* screen = window ? window->screen() : QGuiApplication::primaryScreen();
    ScreenCentredMessageBox box(window, screen);
    box.setWindowTitle(title);
    box.setIcon(QMessageBox::NoIcon);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    // A caption of our own: the standard button would follow the user's language.
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
