// Both dialogs and the application object, on the offscreen platform with a Korean user
// whose numbers follow German conventions (the test's environment sets LANG and LC_NUMERIC).
#include <QGlyphRun>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <stdexcept>

#include "calc/errors.hpp"
#include "calc/format_settings.hpp"
#include "qt/shell/application.hpp"
#include "qt/shell/application_title.hpp"
#include "qt/shell/error_dialog.hpp"
#include "qt/shell/message_dialog.hpp"
#include "qt/window/window_fonts.hpp"
#include "tests/qt_deadline.hpp"

#include "thrown.hpp"

namespace {

// Runs inspect on the next modal message box once it is open; inspect must dismiss it.
// Whether it really went away is recorded, and a box left open is closed so no test hangs.
class ModalWatch {
public:
    explicit ModalWatch(std::function<void(QMessageBox*)> inspect)
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this, inspect] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            timer_.stop();
            seen_ = true;
            inspect(box);
            dismissed_ = !box->isVisible();
            if (!dismissed_)
                box->done(0);
        });
        timer_.start();
    }
    bool seen() const { return seen_; }
    bool dismissed() const { return dismissed_; }

private:
    QTimer timer_;
    bool seen_ = false;
    bool dismissed_ = false;
};

QStringList ButtonTexts(const QMessageBox* box)
{
    QStringList texts;
    for (const QAbstractButton* button : box->buttons())
        texts << button->text();
    return texts;
}

// A widget as a failure message names it.
QString Describe(const QWidget* widget)
{
    if (!widget)
        return QStringLiteral("nothing");
    return QStringLiteral("%1 \"%2\" in %3")
        .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(),
             QString::fromLatin1(widget->window()->metaObject()->className()));
}

// The faces that draw the dialog's message, as its label lays it out.
QStringList FacesOfTheText(const QMessageBox* box)
{
    QStringList faces;
    for (const QLabel* label : box->findChildren<QLabel*>()) {
        if (label->text() != box->text())
            continue;
        QTextLayout layout(label->text(), label->font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns())
            faces << run.rawFont().familyName();
    }
    return faces;
}

// A window with two fields and a button, standing in for the calculator window.
struct CalculatorStandIn {
    QWidget window;
    QLineEdit* first = new QLineEdit(QStringLiteral("0"));
    QLineEdit* second = new QLineEdit(QStringLiteral("0"));
    QPushButton* button = new QPushButton(QStringLiteral("계산"));

    CalculatorStandIn()
    {
        first->setObjectName(QStringLiteral("first"));
        second->setObjectName(QStringLiteral("second"));
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        layout->addWidget(button);
        window.resize(300, 200);
        window.show();
        window.activateWindow();
        second->setFocus();
    }
};

// Counts its paints, to see whether the window behind a dialog still repaints.
class PaintCounter : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        ++paints;
        QPainter(this).fillRect(rect(), Qt::black);
    }
};

// Fails inside Qt's event dispatch, as a broken handler would.
class FailingReceiver : public QObject {
public:
    int handled = 0;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        ++handled;
        if (handled == 1)
            throw calc::EOverflow();
        return true;
    }
};

}  // namespace

class ShellDialogsTest : public QObject {
    Q_OBJECT

private slots:
    // The calculator window's fonts are known to the program before any dialog shows.
    void initTestCase() { RegisterWindowFonts(); }

    void titleComesFromTheExecutable()
    {
        auto* app = static_cast<Application*>(QCoreApplication::instance());
        QCOMPARE(app->title(), "shell_dialogs_test");
        QCOMPARE(app->title(), ApplicationTitle(QCoreApplication::applicationFilePath()));
    }

    void versionIsTheProjectsVersion()
    {
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral(PROJECT_VERSION));
    }

    // Our own 32 by 32 picture in 16 colours on a transparent surround, as every window's icon.
    void applicationIcon()
    {
        QCOMPARE(QApplication::windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
        const QImage icon(QStringLiteral(":/harnvel/harnvel.png"));
        QCOMPARE(icon.size(), QSize(32, 32));
        QCOMPARE(icon.format(), QImage::Format_Indexed8);
        QVERIFY(icon.colorCount() <= 16);
        for (const QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
            QCOMPARE(qAlpha(icon.pixel(corner)), 0);
        QCOMPARE(qAlpha(icon.pixel(16, 16)), 255);
        // The application shows the file's pixels, decoded when the program was built.
        const QImage shown = QApplication::windowIcon().pixmap(QSize(32, 32)).toImage();
        QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 icon.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    void errorDialog_data()
    {
        QTest::addColumn<std::exception_ptr>("error");
        QTest::addColumn<QString>("text");
        QTest::newRow("conversion error gets its full stop")
            << Thrown([] { throw calc::EConvertError::NotAFloat(u""); })
            << "'' is not a valid floating point value.";
        QTest::newRow("message ending in a bracket unchanged")
            << Thrown([] { throw std::runtime_error("bad (see above)"); }) << "bad (see above)";
        QTest::newRow("empty message, empty text") << Thrown([] { throw calc::Exception(u""); }) << "";
        QTest::newRow("markup shown as typed") << Thrown([] { throw calc::Exception(u"<b>1</b>"); })
                                               << "<b>1</b>.";
        QTest::newRow("innermost message of a chain") << Thrown([] {
            try {
                throw calc::EInvalidOp();
            } catch (...) {
                std::throw_with_nested(std::runtime_error("wrapper"));
            }
        }) << "Invalid floating point operation.";
    }
    void errorDialog()
    {
        QFETCH(std::exception_ptr, error);
        QFETCH(QString, text);
        CalculatorStandIn calculator;
        QVERIFY(QTest::qWaitForWindowActive(&calculator.window, kDeadlineMs));

        QString title, shownText, format;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QStringList buttons;
        QStringList faces;
        QWidget* owner = nullptr;
        Qt::WindowModality modality = Qt::NonModal;
        ModalWatch watch([&](QMessageBox* box) {
            title = box->windowTitle();
            shownText = box->text();
            icon = box->icon();
            buttons = ButtonTexts(box);
            faces = FacesOfTheText(box);
            owner = box->parentWidget();
            modality = box->windowModality();
            box->buttons().front()->click();
        });
        ShowException(QStringLiteral("Harnvel"), error);

        QVERIFY(watch.seen());
        QVERIFY(watch.dismissed());
        QCOMPARE(title, "Harnvel");
        QCOMPARE(shownText, text);
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(buttons, QStringList{"확인"});  // Qt's own Korean caption for OK
        // One face draws the whole message, and it is not the window's Hangul cut, whose few
        // Latin characters would stand out.
        QVERIFY2(faces.size() <= 1, qPrintable(faces.join(u',')));
        QVERIFY(!faces.contains(QStringLiteral("Harnvel Hangul")));
        QCOMPARE(owner, &calculator.window);
        QCOMPARE(modality, Qt::ApplicationModal);
    }

    void errorDialogGivesTheFocusBack()
    {
        CalculatorStandIn calculator;
        QVERIFY(QTest::qWaitForWindowActive(&calculator.window, kDeadlineMs));
        QCOMPARE(QApplication::focusWidget(), calculator.second);

        // The dialog is the modal widget as soon as it is shown, but the platform activates its
        // window (and so moves the focus) in an event of its own that comes later.
        bool focusInDialog = false;
        QString focusSeen;
        ModalWatch watch([&](QMessageBox* box) {
            focusInDialog = QTest::qWaitFor([box] { return box->isAncestorOf(QApplication::focusWidget()); },
                                            kDeadlineMs);
            focusSeen = Describe(QApplication::focusWidget());
            box->buttons().front()->click();
        });
        ShowException(QStringLiteral("Harnvel"), Thrown([] { throw calc::EOverflow(); }));

        QVERIFY(watch.dismissed());
        QVERIFY2(focusInDialog, qPrintable(QStringLiteral("the focus stayed on ") + focusSeen));
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), &calculator.window, kDeadlineMs);
        QCOMPARE(QApplication::focusWidget(), calculator.second);
    }

    void failureInEventDispatchReachesTheErrorDialog()
    {
        auto* app = static_cast<Application*>(QCoreApplication::instance());
        FailingReceiver receiver;
        QString title, text;
        ModalWatch watch([&](QMessageBox* box) {
            title = box->windowTitle();
            text = box->text();
            box->buttons().front()->click();
        });
        QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
        QTRY_VERIFY_WITH_TIMEOUT(watch.seen(), kDeadlineMs);
        QVERIFY(watch.dismissed());
        QCOMPARE(title, app->title());
        QCOMPARE(text, "Floating point overflow.");

        // The program carries on: the next event is handled as usual.
        QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
        QTRY_COMPARE_WITH_TIMEOUT(receiver.handled, 2, kDeadlineMs);
    }

    void plainMessage_data()
    {
        QTest::addColumn<std::function<void(QMessageBox*)>>("dismiss");
        QTest::newRow("Enter") << std::function<void(QMessageBox*)>(
            [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); });
        QTest::newRow("Escape") << std::function<void(QMessageBox*)>(
            [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
        QTest::newRow("close box") << std::function<void(QMessageBox*)>([](QMessageBox* box) { box->close(); });
    }
    void plainMessage()
    {
        QFETCH(std::function<void(QMessageBox*)>, dismiss);
        CalculatorStandIn calculator;
        QVERIFY(QTest::qWaitForWindowActive(&calculator.window, kDeadlineMs));
        // Far from the screen's centre, so that centring on the owner would show.
        calculator.window.move(0, 0);

        // Ends in a letter, so the error dialog's rule would add a full stop; this one must not.
        const QString message = QStringLiteral("극대화 확률을 확인하세요");
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::Critical;
        QStringList buttons;
        QStringList faces;
        bool okIsDefault = false;
        QPoint centre;
        ModalWatch watch([&](QMessageBox* box) {
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = ButtonTexts(box);
            faces = FacesOfTheText(box);
            okIsDefault = box->defaultButton() == box->buttons().front();
            centre = box->frameGeometry().center();
            dismiss(box);
        });
        ShowPlainMessage(&calculator.window, QStringLiteral("Harnvel"), message);

        QVERIFY(watch.seen());
        QVERIFY(watch.dismissed());
        QCOMPARE(title, "Harnvel");
        QCOMPARE(text, message);
        QCOMPARE(icon, QMessageBox::NoIcon);
        QCOMPARE(buttons, QStringList{"OK"});  // English, whatever the user's language
        QCOMPARE(faces.size(), 1);  // the message is in Hangul, drawn from one face
        QVERIFY(!faces.contains(QStringLiteral("Harnvel Hangul")));
        QVERIFY(okIsDefault);
        const QPoint workAreaCentre = calculator.window.screen()->availableGeometry().center();
        QVERIFY2((centre - workAreaCentre).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("box centred at %1,%2, work area centre %3,%4").arg(centre.x()).arg(centre.y()).arg(workAreaCentre.x()).arg(workAreaCentre.y())));
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), &calculator.window, kDeadlineMs);
        QCOMPARE(QApplication::focusWidget(), calculator.second);
    }

    void plainMessageBlocksInputButNotPainting()
    {
        CalculatorStandIn calculator;
        auto* counter = new PaintCounter;
        counter->setFixedSize(20, 20);
        calculator.window.layout()->addWidget(counter);
        QVERIFY(QTest::qWaitForWindowExposed(&calculator.window, kDeadlineMs));
        QSignalSpy clicks(calculator.button, &QPushButton::clicked);

        int paintsWhileOpen = -1;
        ModalWatch watch([&](QMessageBox* box) {
            const QPoint buttonCentre = calculator.button->mapTo(&calculator.window, calculator.button->rect().center());
            QTest::mouseClick(calculator.window.windowHandle(), Qt::LeftButton, {}, buttonCentre);
            const int before = counter->paints;
            counter->update();
            (void)QTest::qWaitFor([&] { return counter->paints > before; }, kDeadlineMs);
            paintsWhileOpen = counter->paints - before;
            box->buttons().front()->click();
        });
        ShowPlainMessage(&calculator.window, QStringLiteral("Harnvel"), QStringLiteral("x"));

        QVERIFY(watch.dismissed());
        QCOMPARE(clicks.count(), 0);
        QVERIFY(paintsWhileOpen > 0);

        // The same click reaches the button once the dialog has gone.
        const QPoint buttonCentre = calculator.button->mapTo(&calculator.window, calculator.button->rect().center());
        QTest::mouseClick(calculator.window.windowHandle(), Qt::LeftButton, {}, buttonCentre);
        QCOMPARE(clicks.count(), 1);
    }

    void decimalSeparatorFollowsTheLocale()
    {
        // Filled from the system locale when the application object was made.
        QCOMPARE(calc::ProcessFormatSettings.DecimalSeparator, u',');
        calc::ProcessFormatSettings.DecimalSeparator = u'#';
        QCoreApplication::sendEvent(QCoreApplication::instance(), new QEvent(QEvent::LocaleChange));
        QCOMPARE(calc::ProcessFormatSettings.DecimalSeparator, u',');
    }
};

int main(int argc, char** argv)
{
    Application app(argc, argv);
    ShellDialogsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "shell_dialogs_test.moc"
