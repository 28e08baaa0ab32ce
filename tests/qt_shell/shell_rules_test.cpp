// What the Qt shell adds to the shared rules: the title lower-cased by Qt's Unicode rules,
// and the decimal separator taken from a QLocale.
#include <QLocale>
#include <QTest>

#include "qt/shell/application_title.hpp"
#include "qt/shell/locale_format_settings.hpp"

class ShellRulesTest : public QObject {
    Q_OBJECT

private slots:
    // The rows fix the order of the steps: "/opt/MY.CALC.EXE" loses its directory, is cut to "MY"
    // at the first full stop, and then keeps its first character and lowers the rest, giving "My".
    void title_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("as built") << "/usr/bin/Harnvel" << "Harnvel";
        QTest::newRow("upper case, cut at the first full stop") << "/opt/MY.CALC.EXE" << "My";
        QTest::newRow("first character kept as it is") << "/x/harnVEL" << "harnvel";
        QTest::newRow("directories with full stops ignored") << "/home/a.b/c.d/CalcTool" << "Calctool";
        QTest::newRow("leading full stop leaves nothing") << "/x/.Harnvel" << "";
        // The last capital sigma is expected as σ, not as the word-final ς, so lowering must go
        // character by character here.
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

    // The locales are spelled out, so the outcome does not depend on the settings of the machine
    // that runs the test.
    void decimalSeparator_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<char16_t>("separator");
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << u'.';
        QTest::newRow("Korean") << QLocale(QLocale::Korean, QLocale::SouthKorea) << u'.';
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << u',';
        // U+066B fits one UTF-16 unit but not one byte, so a separator narrowed to char would fail
        // here.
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
