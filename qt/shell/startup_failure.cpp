/*
 * Builds the text from the described exception, the program's file name without its directories
 * and the code address, then shows it in a modal box.
 */
#include "startup_failure.hpp"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

#include "rules/startup_failure_text.hpp"

void ShowStartupFailure(std::exception_ptr error, quintptr codeAddress)
{
    const QString module = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const std::u16string text =
        rules::StartupFailureText(rules::DescribeError(error), module.toStdU16String(), codeAddress);
    QMessageBox box(QMessageBox::Critical, QString::fromStdU16String(std::u16string(rules::StartupFailureTitle)),
                    QString::fromStdU16String(text), QMessageBox::Ok);
    // Keeps Qt from taking an error message that contains tags for rich text.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
