#include "error_dialog.hpp"

#include <QMessageBox>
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
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
