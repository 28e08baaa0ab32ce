#include "error_dialog.hpp"

#include <QMessageBox>
#include <QWidget>

#include "error_description.hpp"
#include "focus_return.hpp"
#include "full_stop.hpp"

void ShowException(const QString& title, std::exception_ptr error)
{
    // A drag or a pressed button in progress must not outlive the failure.
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();

    const FocusReturn focusReturn;
    QMessageBox box(QMessageBox::Critical, title, WithFullStop(DescribeError(error).message),
                    QMessageBox::Ok, focusReturn.activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
