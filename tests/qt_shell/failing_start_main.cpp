// Harnvel's real start-up with a window that cannot be created, for the exit-code test.
// A probe reports the last-resort box on standard output, one property a line, and
// presses its button, standing in for the user.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>

#include "calc/errors.hpp"
#include "qt/shell/run_harnvel.hpp"

namespace {

void ReportAndDismissBox()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
        QTimer::singleShot(10, ReportAndDismissBox);
        return;
    }
    QStringList buttons;
    for (const QAbstractButton* button : box->buttons())
        buttons << button->text();
    const QString report = QStringLiteral("title: %1\nicon: %2\nowner: %3\nmodality: %4\nbuttons: %5\ntext: %6\n")
                               .arg(box->windowTitle())
                               .arg(int(box->icon()))
                               .arg(box->parentWidget() ? QStringLiteral("some") : QStringLiteral("none"))
                               .arg(int(box->windowModality()))
                               .arg(buttons.join(u'|'))
                               .arg(box->text());
    std::fputs(report.toUtf8().constData(), stdout);
    std::fflush(stdout);
    box->buttons().front()->click();
}

}  // namespace

int main(int, char** argv)
{
    return RunHarnvel(argv[0], [](FormServices) -> std::unique_ptr<TForm1> {
        QTimer::singleShot(0, ReportAndDismissBox);
        throw calc::EConvertError::NotAFloat(u"abc");
    });
}
