// The shell's pure rules: the application title, both full-stop rules, how a failure is
// described, the last-resort box's text and the decimal separator taken from a locale.
#include <QLocale>
#include <QTest>
#include <stdexcept>

#include "calc/errors.hpp"
#include "qt/shell/application_title.hpp"
#include "qt/shell/error_description.hpp"
#include "qt/shell/full_stop.hpp"
#include "qt/shell/locale_format_settings.hpp"
#include "qt/shell/startup_failure.hpp"

#include "thrown.hpp"

class ShellRulesTest : public QObject {
    Q_OBJECT

private slots:
    void title_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("as built") << "/usr/bin/Harnvel" << "Harnvel";
        QTest::newRow("upper case, cut at the first full stop") << "/opt/MY.CALC.EXE" << "My";
        QTest::newRow("first character kept as it is") << "/x/harnVEL" << "harnvel";
        QTest::newRow("directories with full stops ignored") << "/home/a.b/c.d/CalcTool" << "Calctool";
        QTest::newRow("leading full stop leaves nothing") << "/x/.Harnvel" << "";
        QTest::newRow("non-ASCII lowered by Unicode rules") << "/x/ÄÖÜ-ΣΑΣ.bin" << "Äöü-σασ";
        QTest::newRow("Hangul has no case") << "/x/하른벨.app" << "하른벨";
        QTest::newRow("digits and signs untouched") << "/x/X9_Y-Z" << "X9_y-z";
    }
    void title()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(ApplicationTitle(path), title);
    }

    void fullStop_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("errorDialog");
        QTest::addColumn<QString>("startupBox");
        QTest::newRow("letter") << "Invalid floating point operation" << "Invalid floating point operation."
                                << "Invalid floating point operation.";
        QTest::newRow("digit") << "abc 9" << "abc 9." << "abc 9.";
        QTest::newRow("full stop") << "Done." << "Done." << "Done.";
        QTest::newRow("closing parenthesis") << "(x)" << "(x)" << "(x).";
        QTest::newRow("exclamation mark") << "Stop!" << "Stop!" << "Stop!.";
        QTest::newRow("apostrophe") << "'a'" << "'a'" << "'a'.";
        QTest::newRow("hyphen") << "a-" << "a-" << "a-.";
        QTest::newRow("comma") << "a," << "a," << "a,.";
        QTest::newRow("plus") << "a+" << "a+" << "a+.";
        QTest::newRow("slash is above the full stop") << "a/" << "a/." << "a/.";
        QTest::newRow("space") << "a " << "a " << "a .";
        QTest::newRow("line break") << "a\n" << "a\n" << "a\n.";
        QTest::newRow("empty") << "" << "" << "";
        QTest::newRow("Korean ending") << "허용합니다" << "허용합니다." << "허용합니다.";
        QTest::newRow("ideographic full stop is above U+002E") << "끝。" << "끝。." << "끝。.";
    }
    void fullStop()
    {
        QFETCH(QString, text);
        QFETCH(QString, errorDialog);
        QFETCH(QString, startupBox);
        QCOMPARE(WithFullStop(text), errorDialog);
        QCOMPARE(EndingInFullStop(text), startupBox);
    }

    void describeError_data()
    {
        QTest::addColumn<std::exception_ptr>("error");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("message");
        QTest::newRow("conversion error") << Thrown([] { throw calc::EConvertError::NotAFloat(u" 1,5"); })
                                          << "EConvertError" << "' 1,5' is not a valid floating point value";
        QTest::newRow("overflow") << Thrown([] { throw calc::EOverflow(); }) << "EOverflow"
                                  << "Floating point overflow";
        QTest::newRow("standard error") << Thrown([] { throw std::runtime_error("disk on fire"); })
                                        << "std::runtime_error" << "disk on fire";
        QTest::newRow("unknown object") << Thrown([] { throw 42; }) << "unknown" << "Unknown exception";
        QTest::newRow("innermost message replaces the outer one") << Thrown([] {
            try {
                throw calc::EInvalidOp();
            } catch (...) {
                std::throw_with_nested(calc::EExternal(u"outer"));
            }
        }) << "EExternal" << "Invalid floating point operation";
        QTest::newRow("empty inner message is passed over") << Thrown([] {
            try {
                try {
                    throw calc::Exception(u"");
                } catch (...) {
                    std::throw_with_nested(std::runtime_error("middle"));
                }
            } catch (...) {
                std::throw_with_nested(calc::Exception(u"outer"));
            }
        }) << "Exception" << "middle";
        QTest::newRow("all empty stays empty") << Thrown([] {
            try {
                throw calc::Exception(u"");
            } catch (...) {
                std::throw_with_nested(calc::Exception(u""));
            }
        }) << "Exception" << "";
    }
    void describeError()
    {
        QFETCH(std::exception_ptr, error);
        QFETCH(QString, className);
        QFETCH(QString, message);
        const ErrorDescription description = DescribeError(error);
        QCOMPARE(description.className, className);
        QCOMPARE(description.message, message);
    }

    void startupFailureText()
    {
        QCOMPARE(StartupFailureText({"EConvertError", "'x' is not a valid floating point value"}, "Harnvel",
                                    quintptr(0x4A1b2c)),
                 "Exception EConvertError in module Harnvel at 00000000004A1B2C.\n"
                 "'x' is not a valid floating point value.");
        // Only a full stop ends the second line as it is; "%1" in a message is not a placeholder.
        QCOMPARE(StartupFailureText({"std::runtime_error", "100%1 broken!"}, "my.calc", 0),
                 "Exception std::runtime_error in module my.calc at 0000000000000000.\n100%1 broken!.");
        QCOMPARE(StartupFailureText({"Exception", ""}, "Harnvel", 1),
                 "Exception Exception in module Harnvel at 0000000000000001.\n");
    }

    void decimalSeparator_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<char16_t>("separator");
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << u'.';
        QTest::newRow("Korean") << QLocale(QLocale::Korean, QLocale::SouthKorea) << u'.';
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << u',';
        QTest::newRow("Persian, a non-ASCII separator") << QLocale(QLocale::Persian, QLocale::Iran) << u'\u066B';
        QTest::newRow("C") << QLocale::c() << u'.';
    }
    void decimalSeparator()
    {
        QFETCH(QLocale, locale);
        QFETCH(char16_t, separator);
        QCOMPARE(FormatSettingsFromQLocale(locale).DecimalSeparator, separator);
    }
};

QTEST_APPLESS_MAIN(ShellRulesTest)
#include "shell_rules_test.moc"
