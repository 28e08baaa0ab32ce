// The layout table against the window's published figures, written out here a second
// time so that a slip in either copy shows.
#include <QRect>
#include <QTest>
#include <set>
#include <string>

#include "layout/layout_table.hpp"

using layout::Alignment;
using layout::Color;
using layout::Control;
using layout::Handler;
using layout::Kind;

namespace {

// The length is passed along because a string_view need not end in a null character.
QString Q(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Q(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// QRect takes left, top, width and height in this order, the same four figures that the expected
// boxes below use.
QRect Box(const Control& control)
{
    return QRect(control.left, control.top, control.width, control.height);
}

}  // namespace

// Lets Color be the type of a test data column.
Q_DECLARE_METATYPE(Color)

class LayoutTableTest : public QObject {
    Q_OBJECT

private slots:
    void window();
    void creationOrder();
    void fields_data();
    void fields();
    void buttons_data();
    void buttons();
    void labels_data();
    void labels();
    void everyHandlerIsNamedAfterItsControl();
    void tabStopsWalkInTheirOrder();
    void noTwoControlsOverlap();
};

void LayoutTableTest::window()
{
    const layout::WindowSettings& window = layout::Window;
    QCOMPARE(Q(window.caption), QStringLiteral("Harnvel v3 - Pellum : Ostrin"));
    QCOMPARE(window.clientWidth, 758);
    QCOMPARE(window.clientHeight, 476);
    QVERIFY(!window.resizable);
    QVERIFY(!window.maximizeBox);
    QVERIFY(window.minimizeBox);
    QVERIFY(window.desktopCenter);
    QCOMPARE(window.color, Color::clBlack);
    // A negative height gives the size of the characters in pixels, without the internal leading:
    // -11 at 96 pixels per inch is a little over 8 points. The extra parentheses keep the commas
    // in the braces from splitting the macro's arguments.
    QCOMPARE(window.font, (layout::Font{"Tahoma", -11, false, Color::clWindowText}));
    QCOMPARE(window.pixelsPerInch, 96);
    QCOMPARE(window.textHeight, 13);

    const Control& picture = layout::ControlNamed("aimg1");
    QCOMPARE(picture.kind, Kind::Picture);
    // The picture fills the whole client area, 758 by 476, from the top left corner.
    QCOMPARE(Box(picture), QRect(0, 0, 758, 476));
    QCOMPARE(Q(picture.picture), QStringLiteral("background.jpg"));
    QCOMPARE(picture.handler, Handler::none);
}

void LayoutTableTest::creationOrder()
{
    // Creation order is not numeric order: lbl13, lbl16 and lbl36 follow lbl35, and the three
    // buttons stand between edt8 and edt9. A control added to the table has to be added here at
    // the same place.
    const char* const order[] = {
        "aimg1", "lbl1",  "lbl2",  "lbl3",  "lbl4",  "lbl5",  "lbl6",  "lbl7",  "lbl8",  "lbl9",  "lbl10",
        "lbl11", "lbl12", "lbl14", "lbl15", "lbl17", "lbl18", "lbl19", "lbl20", "lbl21", "lbl22", "lbl23",
        "lbl24", "lbl25", "lbl26", "lbl27", "lbl28", "lbl29", "lbl30", "lbl31", "lbl32", "lbl33", "lbl34",
        "lbl35", "lbl13", "lbl16", "lbl36", "edt1",  "edt2",  "edt3",  "edt4",  "edt5",  "edt6",  "edt7",
        "edt8",  "btn1",  "btn2",  "btn3",  "edt9",  "edt10", "edt11", "edt12",
    };
    // Checked before the loop, since a longer table would make the index run past the end of
    // order.
    QCOMPARE(std::size(order), layout::Controls.size());
    for (std::size_t i = 0; i < layout::Controls.size(); ++i)
        QCOMPARE(Q(layout::Controls[i].name), QString::fromLatin1(order[i]));
    // An unknown name throws instead of giving an empty control, so a mistyped name in the tests
    // below cannot pass unnoticed. lbl37 is one past the highest label.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, layout::ControlNamed("lbl37"));
}

// The columns hold just what differs between the fields; size, font, colour and the rest are the
// same for all twelve and are checked in fields(). Each row's name is also the key by which
// fields() looks up the control, so it has to match the table exactly.
void LayoutTableTest::fields_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<bool>("numbersOnly");
    QTest::addColumn<int>("tabOrder");

    QTest::newRow("edt1") << 90 << 21 << 5 << true << 0;
    QTest::newRow("edt2") << 167 << 21 << 5 << true << 1;
    // Tab order follows the window rather than the numbers: edt3 lies below edt4 and edt5 and so
    // comes after them, at 4 behind 2 and 3.
    QTest::newRow("edt3") << 105 << 154 << 6 << true << 4;
    QTest::newRow("edt4") << 90 << 90 << 5 << true << 2;
    QTest::newRow("edt5") << 167 << 90 << 5 << true << 3;
    QTest::newRow("edt6") << 353 << 21 << 5 << true << 5;
    QTest::newRow("edt7") << 656 << 21 << 4 << true << 8;
    QTest::newRow("edt8") << 656 << 57 << 4 << true << 9;
    // The one field that is not limited to digits.
    QTest::newRow("edt9") << 368 << 50 << 5 << false << 6;
    QTest::newRow("edt10") << 392 << 115 << 5 << true << 7;
    QTest::newRow("edt11") << 656 << 93 << 4 << true << 10;
    QTest::newRow("edt12") << 656 << 129 << 4 << true << 11;
}

void LayoutTableTest::fields()
{
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, maxLength);
    QFETCH(bool, numbersOnly);
    QFETCH(int, tabOrder);
    // The row's name is the control's name. If the table lacks it, the lookup throws and the row
    // fails.
    const Control& field = layout::ControlNamed(QTest::currentDataTag());

    QCOMPARE(field.kind, Kind::Field);
    // The rows give the position alone, because every field is 57 by 19.
    QCOMPARE(Box(field), QRect(left, top, 57, 19));
    QCOMPARE(field.maxLength, maxLength);
    QCOMPARE(field.numbersOnly, numbersOnly);
    QCOMPARE(field.tabOrder, tabOrder);
    QVERIFY(field.tabStop);
    QCOMPARE(Q(field.caption), QStringLiteral("0"));
    QCOMPARE(field.alignment, Alignment::Center);
    QCOMPARE(field.color, Color::clBlack);
    // Bold white text, to be seen on the black background checked above.
    QCOMPARE(field.font, (layout::Font{"Tahoma", -11, true, Color::clWhite}));
    QVERIFY(field.autoSize);
    QCOMPARE(Q(field.imeName), QStringLiteral("Microsoft IME 2010"));
    QVERIFY2(!field.accessibleName.empty(), "a field's accessible name says what it holds");
}

void LayoutTableTest::buttons_data()
{
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("tabOrder");
    QTest::addColumn<bool>("tabStop");

    // btn1 and btn3 have a place in the tab order but are no tab stops, so the Tab key passes over
    // both reset buttons and reaches btn2 alone.
    QTest::newRow("btn1") << QRect(152, 440, 212, 25) << QStringLiteral("전체 초기화") << 14 << false;
    QTest::newRow("btn2") << QRect(392, 409, 258, 56) << QStringLiteral("계산") << 12 << true;
    QTest::newRow("btn3") << QRect(151, 409, 213, 25) << QStringLiteral("무기제외 초기화") << 13 << false;
}

void LayoutTableTest::buttons()
{
    QFETCH(QRect, box);
    QFETCH(QString, caption);
    QFETCH(int, tabOrder);
    QFETCH(bool, tabStop);
    const Control& button = layout::ControlNamed(QTest::currentDataTag());

    QCOMPARE(button.kind, Kind::Button);
    QCOMPARE(Box(button), box);
    QCOMPARE(Q(button.caption), caption);
    QCOMPARE(button.tabOrder, tabOrder);
    QCOMPARE(button.tabStop, tabStop);
    // Buttons have no font of their own: they must match the window's, so a change there has to be
    // made for both.
    QCOMPARE(button.font, layout::Window.font);
}

// Three helpers fill in the columns that a group of labels shares, so that a row shows just what
// is particular to it. As with the fields, the row's name is the key for the lookup.
void LayoutTableTest::labels_data()
{
    QTest::addColumn<QRect>("box");
    QTest::addColumn<int>("fontHeight");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<Color>("color");
    QTest::addColumn<bool>("centred");
    QTest::addColumn<bool>("autoSize");
    QTest::addColumn<QString>("caption");

    // Plain text: height -11, regular, white, left-aligned and sized to its caption.
    const auto small = [](const char* name, QRect box, const QString& caption) {
        QTest::newRow(name) << box << -11 << false << Color::clWhite << false << true << caption;
    };
    // Bold, white and centred, sized to its caption; the height varies from -15 to -21.
    const auto heading = [](const char* name, QRect box, int height, const QString& caption) {
        QTest::newRow(name) << box << height << true << Color::clWhite << true << true << caption;
    };
    // Bold and centred but not sized to its text: the box stays fixed while the figure in it
    // changes. It starts out showing "0".
    const auto result = [](const char* name, QRect box, int height, Color color) {
        QTest::newRow(name) << box << height << true << color << true << false << QStringLiteral("0");
    };

    small("lbl1", {24, 24, 60, 13}, QStringLiteral("무기공격력"));
    small("lbl2", {153, 24, 8, 13}, QStringLiteral("~"));
    small("lbl3", {24, 157, 75, 13}, QStringLiteral("주력스텟 수치"));
    // The box height follows the number of lines at 13 pixels each: two lines make 26 here, three
    // make 39 in lbl30. The line breaks and the spaces beside them are part of the caption and are
    // compared too.
    small("lbl4", {24, 46, 207, 26},
          QStringLiteral("(장비한 무기의 공격력을 적어주세요. \r\n ex 45 ~ 52 이면 왼쪽엔 45 오른쪽엔 52)"));
    small("lbl5", {24, 179, 212, 26},
          QStringLiteral("(영웅의 주력 스텟수치를 적으면 됩니다.\r\n 야만-힘,부두법사-지능,수도악사-민첩)"));
    small("lbl6", {24, 93, 51, 13}, QStringLiteral("추가 피해"));
    small("lbl7", {153, 93, 8, 13}, QStringLiteral("~"));
    small("lbl8", {24, 115, 217, 26}, QStringLiteral("(다른장비에 붙은 최소피해와 최대피해를\r\n 적으면 됩니다. 없으면 0)"));
    small("lbl9", {284, 24, 63, 13}, QStringLiteral("스킬 공격력"));
    small("lbl10", {416, 24, 11, 13}, QStringLiteral("%"));
    small("lbl11", {555, 24, 78, 13}, QStringLiteral("스킬 피해 증가"));
    small("lbl12", {720, 24, 11, 13}, QStringLiteral("%"));
    small("lbl14", {555, 60, 78, 13}, QStringLiteral("속성 피해 증가"));
    small("lbl15", {720, 60, 11, 13}, QStringLiteral("%"));
    result("lbl17", {101, 253, 144, 25}, -21, Color::clLime);
    result("lbl18", {298, 253, 144, 25}, -21, Color::clLime);
    heading("lbl19", {261, 253, 17, 25}, -21, QStringLiteral("~"));
    heading("lbl20", {566, 229, 84, 18}, -15, QStringLiteral("평균 데미지"));
    result("lbl21", {536, 253, 144, 25}, -21, Color::clLime);
    small("lbl22", {284, 54, 63, 13}, QStringLiteral("극대화 확률"));
    small("lbl23", {431, 53, 11, 13}, QStringLiteral("%"));
    small("lbl24", {284, 118, 102, 13}, QStringLiteral("극대화 피해 보너스"));
    small("lbl25", {455, 118, 11, 13}, QStringLiteral("%"));
    heading("lbl26", {131, 229, 84, 18}, -15, QStringLiteral("최소 데미지"));
    heading("lbl27", {328, 229, 84, 18}, -15, QStringLiteral("최대 데미지"));
    heading("lbl28", {96, 313, 348, 23}, -19, QStringLiteral("1회 공격시 기대할 수 있는 평균 데미지"));
    // The largest text in the window and the one red label; the other three results are lime.
    result("lbl29", {461, 306, 229, 36}, -32, Color::clRed);
    small("lbl30", {90, 352, 610, 39},
          QStringLiteral("(1회 공격시 기대할 수 있는 평균 데미지란? \r\n 유저가 적을 공격시 극대화가 발생할 수도 있고 "
                         "발생하지 않을 수도 있습니다. 그래서 이 두가지 상황을 모두 더하여 \r\n 결국 유저가 적을 "
                         "무한히 공격시 1번의 공격으로 피해를 입힐 수 있는 데미지의 평균을 나타냅니다.)"));
    small("lbl31", {455, 53, 46, 13}, QStringLiteral("(0 ~ 100)"));
    small("lbl32", {555, 95, 78, 13}, QStringLiteral("정예 추가 피해"));
    small("lbl33", {720, 95, 11, 13}, QStringLiteral("%"));
    small("lbl34", {554, 131, 78, 13}, QStringLiteral("종족 피해 증가"));
    small("lbl35", {720, 131, 11, 13}, QStringLiteral("%"));
    small("lbl13", {284, 75, 232, 26},
          QStringLiteral("(극대화 확률은 최소 0 밑으로 내려가지 않고\r\n 최대 100을 넘지 않게 자동 조정됩니다.)"));
    small("lbl16", {284, 140, 214, 39},
          QStringLiteral("(극대화 피해 보너스는 최소 50% 입니다.\r\n 하지만 사용의 편의를 위해 자동변경은\r\n 되지 않습니다.)"));
    // Written out in full because its yellow fits none of the helpers; otherwise it has the values
    // of a small label.
    QTest::newRow("lbl36") << QRect(235, 289, 286, 13) << -11 << false << Color::clYellow << false << true
                           << QStringLiteral("(극대화를 제외한 데미지의 최소, 최대 데미지 입니다.)");
}

void LayoutTableTest::labels()
{
    QFETCH(QRect, box);
    QFETCH(int, fontHeight);
    QFETCH(bool, bold);
    QFETCH(Color, color);
    QFETCH(bool, centred);
    QFETCH(bool, autoSize);
    QFETCH(QString, caption);
    const Control& label = layout::ControlNamed(QTest::currentDataTag());

    QCOMPARE(label.kind, Kind::Label);
    QCOMPARE(Box(label), box);
    // Compares face, height, weight and colour together, so a slip in one of them fails the row.
    QCOMPARE(label.font, (layout::Font{"Tahoma", fontHeight, bold, color}));
    QCOMPARE(label.alignment, centred ? Alignment::Center : Alignment::Left);
    QCOMPARE(label.autoSize, autoSize);
    QCOMPARE(Q(label.caption), caption);
    QCOMPARE(label.handler, Handler::none);
    QVERIFY(!label.tabStop);
    // A label's text is its accessible name; only a result label says more, in its description.
    QVERIFY(label.accessibleName.empty());
    // autoSize tells the kinds apart: the result rows are the ones with false, so they must have a
    // description, and the other labels must have none.
    QCOMPARE(label.accessibleDescription.empty(), autoSize);
}

void LayoutTableTest::everyHandlerIsNamedAfterItsControl()
{
    // Lists all twelve fields and three buttons, each with the handler that carries its name.
    // Swapping two handlers in the table would still compile, but it would fail here.
    const std::pair<const char*, Handler> bindings[] = {
        {"btn1", Handler::btn1Click},   {"btn2", Handler::btn2Click},   {"btn3", Handler::btn3Click},
        {"edt1", Handler::edt1Click},   {"edt2", Handler::edt2Click},   {"edt3", Handler::edt3Click},
        {"edt4", Handler::edt4Click},   {"edt5", Handler::edt5Click},   {"edt6", Handler::edt6Click},
        {"edt7", Handler::edt7Click},   {"edt8", Handler::edt8Click},   {"edt9", Handler::edt9Click},
        {"edt10", Handler::edt10Click}, {"edt11", Handler::edt11Click}, {"edt12", Handler::edt12Click},
    };
    std::set<Handler> bound;
    for (const auto& [name, handler] : bindings) {
        QCOMPARE(layout::ControlNamed(name).handler, handler);
        bound.insert(handler);
    }
    // The picture and the labels do not react to clicks. Fields and buttons are covered by the
    // list above.
    for (const Control& control : layout::Controls)
        if (control.kind == Kind::Picture || control.kind == Kind::Label)
            QCOMPARE(control.handler, Handler::none);
    // The set drops duplicates, so a size of 15 proves that no handler serves two of the controls
    // listed.
    QCOMPARE(bound.size(), std::size(bindings));
}

void LayoutTableTest::tabStopsWalkInTheirOrder()
{
    // stops collects what the Tab key reaches, orders every tab order in use, including those of
    // the two buttons that Tab passes over.
    std::vector<std::pair<int, std::string_view>> stops;
    std::set<int> orders;
    for (const Control& control : layout::Controls) {
        // Controls without a place in the tab order, such as the labels, are left out of both
        // collections.
        if (control.tabOrder == layout::NoTabOrder)
            continue;
        // insert reports false in second when the value is already there, so the second control
        // with the same order fails at once.
        QVERIFY2(orders.insert(control.tabOrder).second, "each TabOrder is used once");
        if (control.tabStop)
            stops.emplace_back(control.tabOrder, control.name);
    }
    // Pairs sort by their first member, the tab order. The orders are distinct by now, so the
    // names never decide.
    std::sort(stops.begin(), stops.end());
    QStringList walk;
    for (const auto& stop : stops)
        walk << Q(stop.second);
    // Thirteen stops: the twelve fields and btn2. The extra damage pair edt4 and edt5 comes before
    // edt3, and edt9 and edt10 before edt7.
    QCOMPARE(walk.join(u' '), QStringLiteral("edt1 edt2 edt4 edt5 edt3 edt6 edt9 edt10 edt7 edt8 edt11 edt12 btn2"));
    // Fifteen distinct orders with 14 as the highest leave no gap from 0 to 14, as long as none is
    // negative.
    QCOMPARE(orders.size(), 15u);
    QCOMPARE(*orders.rbegin(), 14);
}

// At the design sizes nothing overlaps but the picture, which lies under everything.
void LayoutTableTest::noTwoControlsOverlap()
{
    const QRect client(0, 0, layout::Window.clientWidth, layout::Window.clientHeight);
    for (std::size_t i = 0; i < layout::Controls.size(); ++i) {
        const Control& a = layout::Controls[i];
        if (a.kind == Kind::Picture)
            continue;
        // Each control must also lie wholly inside the client area, or part of it would be cut off
        // at the window's edge.
        QVERIFY2(client.contains(Box(a)), a.name.data());
        // Starting at i + 1 checks each pair once and keeps a control from being compared with
        // itself.
        for (std::size_t j = i + 1; j < layout::Controls.size(); ++j) {
            const Control& b = layout::Controls[j];
            // Boxes that merely touch do not intersect: one at left 0 with width 10 covers the
            // columns 0 to 9, so a neighbour may start at 10.
            if (b.kind != Kind::Picture && Box(a).intersects(Box(b)))
                QFAIL(qPrintable(Q(a.name) + QStringLiteral(" overlaps ") + Q(b.name)));
        }
    }
}

QTEST_APPLESS_MAIN(LayoutTableTest)
#include "tst_layout_table.moc"
