// Exit codes of the real start-up, each in a process of its own on the offscreen platform:
// 0 once the window is closed, 1 after a failed start-up and its last-resort box.
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

#include "tests/qt_deadline.hpp"

namespace {

// Copies the test's own environment and changes just the platform and the locale, so the child
// still finds what it needs through the variables it would normally inherit.
QProcessEnvironment Offscreen()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    // LC_ALL overrides LANG, and LANGUAGE can pick the message languages, so either one inherited
    // from the caller could undo the C.UTF-8 set above.
    env.remove(QStringLiteral("LANGUAGE"));
    env.remove(QStringLiteral("LC_ALL"));
    return env;
}

// Whether the process has put its own handler on SIGTERM, read from the kernel's view of it.
bool CatchesTerminate(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    // A process that has already gone has no status file; it counts as not catching the signal.
    if (!status.open(QIODevice::ReadOnly))
        return false;
    // The mask is hexadecimal, and signal n is bit n - 1. SIGTERM is 15 on Linux, so a mask of
    // 4000 shifted right by 14 leaves 1.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1;
    return false;
}

}  // namespace

class ShellExitCodesTest : public QObject {
    Q_OBJECT

private slots:
    // Log-off and shutdown close the window the way the close box does: no question, exit code 0.
    void closingTheWindowEndsWithZero()
    {
        QProcess harnvel;
        harnvel.setProcessEnvironment(Offscreen());
        harnvel.start(QStringLiteral(HARNVEL_BINARY), {});
        QVERIFY(harnvel.waitForStarted(kDeadlineMs));
        // Started does not yet mean ready: a SIGTERM that arrives before the handler is installed
        // kills the process by default, and the exit would count as a crash.
        QTRY_VERIFY_WITH_TIMEOUT(CatchesTerminate(harnvel.processId()), kDeadlineMs);
        harnvel.terminate();
        QVERIFY(harnvel.waitForFinished(kDeadlineMs));
        // Checked first because the exit code means something only after a normal exit.
        QCOMPARE(harnvel.exitStatus(), QProcess::NormalExit);
        QCOMPARE(harnvel.exitCode(), 0);
    }

    // The rows differ in file name alone. The second has two full stops, which shows that the
    // message names the module by its whole file name.
    void failedStartEndsWithOne_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::newRow("as built") << QStringLiteral("shell_failing_start");
        QTest::newRow("renamed copy") << QStringLiteral("Other.Name.bin");
    }
    void failedStartEndsWithOne()
    {
        QFETCH(QString, fileName);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString program = dir.filePath(fileName);
        // QFile::copy carries the permissions over, so the copy can be executed.
        QVERIFY(QFile::copy(QStringLiteral(FAILING_START_BINARY), program));

        QProcess harnvel;
        harnvel.setProcessEnvironment(Offscreen());
        harnvel.start(program, {});
        // Nothing is sent to this process; it has to end by itself within the deadline.
        QVERIFY(harnvel.waitForFinished(kDeadlineMs));
        QCOMPARE(harnvel.exitStatus(), QProcess::NormalExit);
        QCOMPARE(harnvel.exitCode(), 1);

        const QString report = QString::fromUtf8(harnvel.readAllStandardOutput());
        QVERIFY2(report.contains(QStringLiteral("title: Application Error\n")), qPrintable(report));
        QVERIFY(report.contains(QStringLiteral("icon: %1\n").arg(int(QMessageBox::Critical))));
        QVERIFY(report.contains(QStringLiteral("owner: none\n")));
        QVERIFY(report.contains(QStringLiteral("modality: %1\n").arg(int(Qt::ApplicationModal))));
        QVERIFY(report.contains(QStringLiteral("buttons: OK\n")));
        // The address varies, so any 16 upper-case hexadecimal digits will do. The file name is
        // escaped to make its full stops match literally.
        const QRegularExpression text(
            QStringLiteral("text: Exception EConvertError in module %1 at [0-9A-F]{16}\\.\n"
                           "'abc' is not a valid floating point value\\.\n")
                .arg(QRegularExpression::escape(fileName)));
        QVERIFY2(text.match(report).hasMatch(), qPrintable(report));
    }
};

QTEST_GUILESS_MAIN(ShellExitCodesTest)
#include "shell_exit_codes_test.moc"
