#include "error_dialog.hpp"

#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include "focus_return.hpp"
#include "rules/error_description.hpp"
#include "rules/full_stop.hpp"

void ShowException(const QString& title, std::exception_ptr error)
{
    // A drag or a pressed button in progress must not outlive the failure.
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();

    const FocusReturn focusReturn;
    const QString text = QString::fromStdU16String(rules::WithFullStop(rules::DescribeError(error).message));
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, focusReturn.activeWindow());
    box.setTextFormat(Qt::PlainText);
    // The button carries its caption alone, as the system's message box shows it; Qt's generic
    // desktop theme would give it a tick icon.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
