/*
 * Describes the calculator window as constant data: one WindowSettings record and the array of its
 * controls. Small constexpr helpers expand the short rows into full Control records, with Small
 * and Heading going through Caption, so a setting that a kind shares is changed in one place.
 * ControlNamed searches the array by name, and the link reader takes the fields' length limits
 * from it. The initializers are constant expressions, so the tables are filled before any dynamic
 * initialization runs.
 */
#include "layout/layout_table.hpp"

#include <stdexcept>
#include <string>

namespace layout {
namespace {

constexpr std::string_view Tahoma = "Tahoma";
constexpr Font WindowFont{Tahoma, -11, false, Color::clWindowText};

// Each helper fills the settings its kind of control shares; the rows below hold the rest.

constexpr Control Picture(std::string_view name, int width, int height, std::string_view resource)
{
    // Values are matched to Control's members by position, here and in the helpers below, so a
    // member added or moved in Control means going through all of these lists.
    return {Kind::Picture, name, 0, 0, width, height, u"", WindowFont, Color::clBlack, Alignment::Left,
            false, NoMaxLength, false, NoTabOrder, false, Handler::none, u"", resource, u"", u""};
}

// Common base of the plain labels; lbl36 calls it directly because Small and Heading both fix the
// colour to white.
constexpr Control Caption(std::string_view name, int left, int top, int width, int height,
                          int fontHeight, bool bold, Color color, Alignment alignment,
                          std::u16string_view caption)
{
    return {Kind::Label, name, left, top, width, height, caption, {Tahoma, fontHeight, bold, color},
            Color::clBlack, alignment, true, NoMaxLength, false, NoTabOrder, false, Handler::none,
            u"", "", u"", u""};
}

constexpr Control Small(std::string_view name, int left, int top, int width, int height,
                        std::u16string_view caption)
{
    return Caption(name, left, top, width, height, -11, false, Color::clWhite, Alignment::Left, caption);
}

// Only the height varies: -15 above the three damage results, -19 for lbl28.
constexpr Control Heading(std::string_view name, int left, int top, int width, int height,
                          int fontHeight, std::u16string_view caption)
{
    return Caption(name, left, top, width, height, fontHeight, true, Color::clWhite, Alignment::Center,
                   caption);
}

// A result label keeps its box whatever it shows; its text is its accessible name,
// so what it shows is said by the description.
constexpr Control Result(std::string_view name, int left, int top, int width, int height,
                         int fontHeight, Color color, std::u16string_view description)
{
    // autoSize is off, so the given width stays, and centring keeps a short "0" and a long number
    // in the middle of the same box.
    return {Kind::Label, name, left, top, width, height, u"0", {Tahoma, fontHeight, true, color},
            Color::clBlack, Alignment::Center, false, NoMaxLength, false, NoTabOrder, false,
            Handler::none, u"", "", u"", description};
}

constexpr Control Field(std::string_view name, int left, int top, int maxLength, bool numbersOnly,
                        int tabOrder, Handler handler, std::u16string_view accessibleName)
{
    // Fields share the 57 by 19 box and start at "0". maxLength also decides which texts
    // planner::FieldCanHold accepts, so changing it changes which links can be read. The
    // accessible name is needed because the field's own text is just its current value.
    return {Kind::Field, name, left, top, 57, 19, u"0", {Tahoma, -11, true, Color::clWhite},
            Color::clBlack, Alignment::Center, true, maxLength, numbersOnly, tabOrder, true, handler,
            u"Microsoft IME 2010", "", accessibleName, u""};
}

constexpr Control Button(std::string_view name, int left, int top, int width, int height,
                         std::u16string_view caption, int tabOrder, bool tabStop, Handler handler)
{
    // tabOrder is stored even when tabStop is false: btn3 and btn1 hold places 13 and 14 but are
    // not tab stops.
    return {Kind::Button, name, left, top, width, height, caption, WindowFont, Color::clBtnFace,
            Alignment::Center, false, NoMaxLength, false, tabOrder, tabStop, handler, u"", "", u"", u""};
}

}  // namespace

// The client size equals the picture's 758 by 476, so the picture at 0, 0 covers the client area;
// change both together. The four flags read: not resizable, no maximize box, a minimize box,
// centred on the desktop.
const WindowSettings Window{
    u"Harnvel v3 - Pellum : Ostrin", 758, 476, false, false, true, true, Color::clBlack, WindowFont, 96, 13,
};

// The picture comes first so that the labels paint over it. Creation order differs from tab order:
// edt3 stands before edt4 but has tab order 4, after edt4's 2 and edt5's 3. edt9 is the one field
// without numbersOnly. ControlCount must match the number of rows: too many fail to compile, too
// few leave blank controls at the end.
const std::array<Control, ControlCount> Controls{{
    Picture("aimg1", 758, 476, "background.jpg"),
    Small("lbl1", 24, 24, 60, 13, u"무기공격력"),
    Small("lbl2", 153, 24, 8, 13, u"~"),
    Small("lbl3", 24, 157, 75, 13, u"주력스텟 수치"),
    Small("lbl4", 24, 46, 207, 26,
          u"(장비한 무기의 공격력을 적어주세요. \r\n ex 45 ~ 52 이면 왼쪽엔 45 오른쪽엔 52)"),
    Small("lbl5", 24, 179, 212, 26,
          u"(영웅의 주력 스텟수치를 적으면 됩니다.\r\n 야만-힘,부두법사-지능,수도악사-민첩)"),
    Small("lbl6", 24, 93, 51, 13, u"추가 피해"),
    Small("lbl7", 153, 93, 8, 13, u"~"),
    Small("lbl8", 24, 115, 217, 26, u"(다른장비에 붙은 최소피해와 최대피해를\r\n 적으면 됩니다. 없으면 0)"),
    Small("lbl9", 284, 24, 63, 13, u"스킬 공격력"),
    Small("lbl10", 416, 24, 11, 13, u"%"),
    Small("lbl11", 555, 24, 78, 13, u"스킬 피해 증가"),
    Small("lbl12", 720, 24, 11, 13, u"%"),
    Small("lbl14", 555, 60, 78, 13, u"속성 피해 증가"),
    Small("lbl15", 720, 60, 11, 13, u"%"),
    Result("lbl17", 101, 253, 144, 25, -21, Color::clLime, u"최소 데미지 결과"),
    Result("lbl18", 298, 253, 144, 25, -21, Color::clLime, u"최대 데미지 결과"),
    Caption("lbl19", 261, 253, 17, 25, -21, true, Color::clWhite, Alignment::Center, u"~"),
    Heading("lbl20", 566, 229, 84, 18, -15, u"평균 데미지"),
    Result("lbl21", 536, 253, 144, 25, -21, Color::clLime, u"평균 데미지 결과"),
    Small("lbl22", 284, 54, 63, 13, u"극대화 확률"),
    Small("lbl23", 431, 53, 11, 13, u"%"),
    Small("lbl24", 284, 118, 102, 13, u"극대화 피해 보너스"),
    Small("lbl25", 455, 118, 11, 13, u"%"),
    Heading("lbl26", 131, 229, 84, 18, -15, u"최소 데미지"),
    Heading("lbl27", 328, 229, 84, 18, -15, u"최대 데미지"),
    Heading("lbl28", 96, 313, 348, 23, -19, u"1회 공격시 기대할 수 있는 평균 데미지"),
    Result("lbl29", 461, 306, 229, 36, -32, Color::clRed, u"1회 공격시 기대 평균 데미지 결과"),
    Small("lbl30", 90, 352, 610, 39,
          u"(1회 공격시 기대할 수 있는 평균 데미지란? \r\n 유저가 적을 공격시 극대화가 발생할 수도 있고 "
          u"발생하지 않을 수도 있습니다. 그래서 이 두가지 상황을 모두 더하여 \r\n 결국 유저가 적을 무한히 "
          u"공격시 1번의 공격으로 피해를 입힐 수 있는 데미지의 평균을 나타냅니다.)"),
    Small("lbl31", 455, 53, 46, 13, u"(0 ~ 100)"),
    Small("lbl32", 555, 95, 78, 13, u"정예 추가 피해"),
    Small("lbl33", 720, 95, 11, 13, u"%"),
    Small("lbl34", 554, 131, 78, 13, u"종족 피해 증가"),
    Small("lbl35", 720, 131, 11, 13, u"%"),
    Small("lbl13", 284, 75, 232, 26,
          u"(극대화 확률은 최소 0 밑으로 내려가지 않고\r\n 최대 100을 넘지 않게 자동 조정됩니다.)"),
    Small("lbl16", 284, 140, 214, 39,
          u"(극대화 피해 보너스는 최소 50% 입니다.\r\n 하지만 사용의 편의를 위해 자동변경은\r\n 되지 않습니다.)"),
    Caption("lbl36", 235, 289, 286, 13, -11, false, Color::clYellow, Alignment::Left,
            u"(극대화를 제외한 데미지의 최소, 최대 데미지 입니다.)"),
    Field("edt1", 90, 21, 5, true, 0, Handler::edt1Click, u"무기 공격력 최소"),
    Field("edt2", 167, 21, 5, true, 1, Handler::edt2Click, u"무기 공격력 최대"),
    Field("edt3", 105, 154, 6, true, 4, Handler::edt3Click, u"주력 스텟 수치"),
    Field("edt4", 90, 90, 5, true, 2, Handler::edt4Click, u"추가 피해 최소"),
    Field("edt5", 167, 90, 5, true, 3, Handler::edt5Click, u"추가 피해 최대"),
    Field("edt6", 353, 21, 5, true, 5, Handler::edt6Click, u"스킬 공격력 퍼센트"),
    Field("edt7", 656, 21, 4, true, 8, Handler::edt7Click, u"스킬 피해 증가 퍼센트"),
    Field("edt8", 656, 57, 4, true, 9, Handler::edt8Click, u"속성 피해 증가 퍼센트"),
    Button("btn1", 152, 440, 212, 25, u"전체 초기화", 14, false, Handler::btn1Click),
    Button("btn2", 392, 409, 258, 56, u"계산", 12, true, Handler::btn2Click),
    Button("btn3", 151, 409, 213, 25, u"무기제외 초기화", 13, false, Handler::btn3Click),
    Field("edt9", 368, 50, 5, false, 6, Handler::edt9Click, u"극대화 확률 퍼센트"),
    Field("edt10", 392, 115, 5, true, 7, Handler::edt10Click, u"극대화 피해 보너스 퍼센트"),
    Field("edt11", 656, 93, 4, true, 10, Handler::edt11Click, u"정예 추가 피해 퍼센트"),
    Field("edt12", 656, 129, 4, true, 11, Handler::edt12Click, u"종족 피해 증가 퍼센트"),
}};

// Compares whole names, case included, and returns a reference into Controls, which lives as long
// as the program. An empty name, which ColumnRows uses for a part a row lacks, matches nothing and
// throws, so test for it first.
const Control& ControlNamed(std::string_view name)
{
    for (const Control& control : Controls)
        if (control.name == name)
            return control;
    throw std::out_of_range("no control named " + std::string(name));
}

}  // namespace layout
