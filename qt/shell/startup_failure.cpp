#include "startup_failure.hpp"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

#include "full_stop.hpp"

QString StartupFailureText(const ErrorDescription& error, const QString& moduleName, quintptr codeAddress)
{
    const QString address =
        QStringLiteral("%1").arg(codeAddress, 2 * int(sizeof(quintptr)), 16, QLatin1Char('0')).toUpper();
    return QStringLiteral("Exception %1 in module %2 at %3.\n%4")
        .arg(error.className, moduleName, address, EndingInFullStop(error.message));
}

void ShowStartupFailure(std::exception_ptr error, quintptr codeAddress)
{
    const QString module = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Application Error"),
                    StartupFailureText(DescribeError(error), module, codeAddress), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
