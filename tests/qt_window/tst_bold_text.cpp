// Bold text is drawn visibly heavier than regular text, by the window's own drawing of labels
// and fields, while labels keep the size their measurement gives.
#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTest>

#include "layout/layout_table.hpp"
#include "qt/window/field_edit.hpp"
#include "qt/window/painted_labels.hpp"
#include "qt/window/window_fonts.hpp"
#include "tests/qt_deadline.hpp"

namespace {

// The ink of white text on black: the sum of its pixels' grey levels.
qint64 Ink(const QImage& image, const QRect& area)
{
    qint64 ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ink += qGray(image.pixel(x, y));
    return ink;
}

// Clearly heavier: at least a third more ink. Debian's Tahoma Bold alone has no more ink
// than the regular face.
bool ClearlyHeavier(qint64 boldInk, qint64 regularInk)
{
    return 3 * boldInk >= 4 * regularInk;
}

QByteArray Inks(qint64 regularInk, qint64 boldInk)
{
    return QStringLiteral("regular %1, bold %2").arg(regularInk).arg(boldInk).toUtf8();
}

layout::Control WhiteLabel(int pixels, bool bold, std::u16string_view caption)
{
    layout::Control control = layout::Controls[1];  // any label
    control.font.height = -pixels;
    control.font.bold = bold;
    control.font.color = layout::Color::clWhite;
    control.caption = caption;
    control.left = 10;
    control.top = 10;
    return control;
}

// The label as the window draws it, unclipped, on black.
QImage DrawnLabel(const layout::Control& control, qreal ratio)
{
    PaintedLabels labels(ratio);
    labels.Add(control);
    QImage image((QSizeF(200, 80) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    QPainter painter(&image);
    DrawLabelText(painter, labels.All()[0]);
    return image;
}

}  // namespace

class BoldTextTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void boldLabelHasMoreInk_data();
    void boldLabelHasMoreInk();
    void boldLabelKeepsItsMeasuredWidth();
    void boldFieldHasMoreInk();
    void fieldCaretKeepsItsWidth();
};

void BoldTextTest::initTestCase()
{
    RegisterWindowFonts();
}

void BoldTextTest::boldLabelHasMoreInk_data()
{
    QTest::addColumn<int>("pixels");
    // 11 is the fields' size, the others are those of the bold labels.
    for (const int pixels : {11, 15, 19, 21, 32})
        QTest::addRow("%d pixels", pixels) << pixels;
}

void BoldTextTest::boldLabelHasMoreInk()
{
    QFETCH(int, pixels);
    const qreal ratio = qApp->devicePixelRatio();
    const QImage regular = DrawnLabel(WhiteLabel(pixels, false, u"0"), ratio);
    const QImage bold = DrawnLabel(WhiteLabel(pixels, true, u"0"), ratio);
    const qint64 regularInk = Ink(regular, regular.rect());
    const qint64 boldInk = Ink(bold, bold.rect());
    QVERIFY(regularInk > 0);
    QVERIFY2(ClearlyHeavier(boldInk, regularInk), Inks(regularInk, boldInk));
}

// The thickening adds ink, not width: an auto-size label is as wide as the bold face measures
// its text, and every bold label of the layout keeps its ink inside that box.
void BoldTextTest::boldLabelKeepsItsMeasuredWidth()
{
    for (const layout::Control& control : layout::Controls) {
        if (control.kind != layout::Kind::Label || !control.font.bold || !control.autoSize)
            continue;
        PaintedLabels labels(1);
        labels.Add(control);
        const PaintedLabel& label = labels.All()[0];
        const qreal measured = QFontMetricsF(ToQFont(control.font)).horizontalAdvance(label.text);
        QCOMPARE(label.box.width(), int(std::ceil(measured)));
    }
}

// A field shows "0" in the window's field font, bold and regular; the ink inside the border
// is compared.
void BoldTextTest::boldFieldHasMoreInk()
{
    const layout::Control& edt1 = layout::ControlNamed("edt1");
    QVERIFY(edt1.font.bold);
    QWidget window;
    window.resize(200, 60);
    layout::Font regularFont = edt1.font;
    regularFont.bold = false;
    FieldEdit regular(true, ToQFont(regularFont), Qt::black, Qt::white, &window);
    FieldEdit bold(true, ToQFont(edt1.font), Qt::black, Qt::white, &window);
    for (FieldEdit* field : {&regular, &bold}) {
        field->resize(edt1.width, edt1.height);
        field->setAlignment(Qt::AlignCenter);
        field->setText(QStringLiteral("0"));
        field->setFocusPolicy(Qt::NoFocus);  // no caret, no selection
    }
    bold.move(100, 0);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kDeadlineMs));

    const auto inkOf = [](FieldEdit& field) {
        const QImage image = field.grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        return Ink(image, QRect(QPoint(2, 2) * ratio, QPoint(field.width() - 3, field.height() - 3) * ratio));
    };
    const qint64 regularInk = inkOf(regular);
    const qint64 boldInk = inkOf(bold);
    QVERIFY(regularInk > 0);
    QVERIFY2(ClearlyHeavier(boldInk, regularInk), Inks(regularInk, boldInk));
}

// An empty bold field with the focus shows only its caret, one pixel wide: the overstriking
// thickens the text, not the caret.
void BoldTextTest::fieldCaretKeepsItsWidth()
{
    const layout::Control& edt1 = layout::ControlNamed("edt1");
    FieldEdit field(true, ToQFont(edt1.font), Qt::black, Qt::white);
    field.resize(edt1.width, edt1.height);
    field.setAlignment(Qt::AlignCenter);
    field.show();
    QVERIFY(QTest::qWaitForWindowActive(&field, kDeadlineMs));
    field.setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(field.hasFocus(), kDeadlineMs);

    const QImage image = field.grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    int litColumns = 0;
    for (int x = int(2 * ratio); x < image.width() - int(2 * ratio); ++x)
        litColumns += qGray(image.pixel(x, image.height() / 2)) > 128 ? 1 : 0;
    QCOMPARE(litColumns, int(ratio));
}

QTEST_MAIN(BoldTextTest)
#include "tst_bold_text.moc"
