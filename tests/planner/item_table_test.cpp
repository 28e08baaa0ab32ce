/*
 * Checks an item list's tab-separated text in both directions: ItemTable writes the list, and
 * ReadItemTable returns either a list or the message refusing the text. Reads go through Read,
 * which sets the decimal separator, and accepted ones through ExpectList, so an unexpected refusal
 * shows its message. Refusals form a value-parameterised suite that pairs a table with its exact
 * message. Row and Rows build many of those tables, so that the fault's column or row number is
 * known beforehand.
 */
#include "planner/item_table.hpp"

#include <gtest/gtest.h>

#include "planner/item_columns.hpp"
#include "tests/planner/item_lists.hpp"

namespace {

using calc::Field;
using planner::ItemState;

// Three captions for name, slot and state, then twelve for the figures. There is no line end, so a
// test can join rows with LF or CRLF.
const std::u16string Header =
    u"이름\t슬롯\t상태\t무기공격력 최소\t무기공격력 최대\t추가 피해 최소\t추가 피해 최대\t주력스텟 수치\t스킬 공격력\t"
    u"극대화 확률\t극대화 피해 보너스\t스킬 피해 증가\t속성 피해 증가\t정예 추가 피해\t종족 피해 증가";

// The second name holds quotation marks, which must pass through unescaped and not be taken as
// cell quoting.
planner::ItemList TwoRings()
{
    return {MakeItem(u"낡은 반지", u"반지", ItemState::Worn, {{Field::edt3, u"120"}, {Field::edt9, u"5.5"}}),
            MakeItem(u"\"새\" 반지", u"반지", ItemState::Candidate,
                     {{Field::edt1, u"3"}, {Field::edt5, u"7"}, {Field::edt12, u"4"}})};
}

// Empty cells are written up to the fifteenth, so the first row ends in five tabs after 5.5. A
// Candidate's state is an empty cell, and no line end follows the last row.
const std::u16string TwoRingsRows =
    u"낡은 반지\t반지\t착용\t\t\t\t\t120\t\t5.5\t\t\t\t\t\r\n"
    u"\"새\" 반지\t반지\t\t3\t\t\t7\t\t\t\t\t\t\t\t4";

std::variant<planner::ItemList, std::u16string> Read(std::u16string_view table, char16_t separator = u'.')
{
    return planner::ReadItemTable(table, calc::TFormatSettings{separator});
}

// FAIL returns from the function it stands in, which gtest allows only where the return type is
// void; the calling test carries on afterwards.
void ExpectList(const std::variant<planner::ItemList, std::u16string>& read, const planner::ItemList& list)
{
    if (const std::u16string* message = std::get_if<std::u16string>(&read))
        FAIL() << "refused: " << testing::PrintToString(*message);
    else
        EXPECT_EQ(std::get<planner::ItemList>(read), list);
}

// The order is not that of the field numbers: edt4 and edt5 stand before edt3, and edt9 and edt10
// before edt7.
TEST(ItemTable, HasTheColumnsInTheWindowsTabOrder)
{
    const std::pair<calc::Field, std::u16string_view> columns[] = {
        {Field::edt1, u"무기공격력 최소"}, {Field::edt2, u"무기공격력 최대"}, {Field::edt4, u"추가 피해 최소"},
        {Field::edt5, u"추가 피해 최대"}, {Field::edt3, u"주력스텟 수치"}, {Field::edt6, u"스킬 공격력"},
        {Field::edt9, u"극대화 확률"}, {Field::edt10, u"극대화 피해 보너스"}, {Field::edt7, u"스킬 피해 증가"},
        {Field::edt8, u"속성 피해 증가"}, {Field::edt11, u"정예 추가 피해"}, {Field::edt12, u"종족 피해 증가"}};
    for (std::size_t i = 0; i < std::size(columns); ++i) {
        EXPECT_EQ(planner::FigureColumns()[i].field, columns[i].first) << i;
        EXPECT_EQ(planner::FigureColumns()[i].caption, columns[i].second) << i;
    }
}

TEST(ItemTable, IsWrittenAsTheHeaderThenEachItemWithCrlfBetweenRows)
{
    EXPECT_EQ(planner::ItemTable({}), Header);
    EXPECT_EQ(planner::ItemTable(TwoRings()), Header + u"\r\n" + TwoRingsRows);
}

TEST(ItemTable, IsReadWithOrWithoutItsHeader)
{
    ExpectList(Read(Header + u"\r\n" + TwoRingsRows), TwoRings());
    ExpectList(Read(TwoRingsRows), TwoRings());
    ExpectList(Read(Header), {});
    // An empty text is an empty list, not a refusal, just as a header alone is.
    ExpectList(Read(u""), {});
}

TEST(ItemTable, DropsALeadingByteOrderMarkAndTakesLfOrCrlf)
{
    ExpectList(Read(u"\uFEFF" + Header + u"\n" + TwoRingsRows + u"\n"), TwoRings());
    // Only a leading mark is dropped: one later is part of a name, and no name shows by it alone.
    EXPECT_EQ(std::get<std::u16string>(Read(u"\uFEFF\uFEFF\t반지")), u"1행 '이름': 40자 이하의 보이는 글자로 지어 주세요.");
}

TEST(ItemTable, SkipsBlankRowsFillsShortRowsAndTrimsNothing)
{
    // Rows holding nothing but tabs count as blank. In the first item's row 10 is the eighth cell,
    // hence edt3, and the necklace's row stops at its state, leaving all twelve figures empty.
    const auto read = Read(u"\r\n\t\t\t\n 반지 하나 \t반지\t\t\t\t\t\t10\r\n\r\n목걸이\t목\t제외\n\t\t");
    ExpectList(read, {MakeItem(u" 반지 하나 ", u"반지", ItemState::Candidate, {{Field::edt3, u"10"}}),
                      MakeItem(u"목걸이", u"목", ItemState::Excluded)});
}

TEST(ItemTable, ReadsFiguresWithTheSeparatorOfTheSettings)
{
    const std::u16string row = u"반지\t반지\t\t\t\t\t\t\t\t5,5";
    // The figure stays the text "5,5" in the item; the separator only decides whether it is
    // accepted.
    ExpectList(Read(row, u','), {MakeItem(u"반지", u"반지", ItemState::Candidate, {{Field::edt9, u"5,5"}})});
    EXPECT_EQ(std::get<std::u16string>(Read(row, u'.')), u"1행 '극대화 확률': 숫자가 아닙니다.");
}

struct RefusedTable {
    std::u16string table;
    std::u16string message;
};

class RefusedTableTest : public testing::TestWithParam<RefusedTable> {};

TEST_P(RefusedTableTest, IsRefusedWholeNamingItsFirstFault)
{
    const auto read = Read(GetParam().table);
    // Has to be an ASSERT, since std::get on a variant holding the list would throw.
    ASSERT_TRUE(std::holds_alternative<std::u16string>(read));
    EXPECT_EQ(std::get<std::u16string>(read), GetParam().message);
}

// A row of an item in slot "s" with one cell put in column `column`.
std::u16string Row(std::u16string name, std::size_t column = 0, std::u16string cell = u"")
{
    std::u16string cells[planner::ItemColumnCount] = {std::move(name), u"s"};
    // Column 0 means no extra cell, so the default arguments leave the name alone.
    if (column)
        cells[column] = std::move(cell);
    std::u16string row;
    // Writes all fifteen cells even when empty, so one more tab after a Row makes a sixteenth
    // cell.
    for (std::size_t i = 0; i < planner::ItemColumnCount; ++i)
        row += (i ? u"\t" : u"") + cells[i];
    return row;
}

// With a prefix each row gets a slot of its own, so 21 rows break the limit of 20 slots; with an
// empty prefix all share slot "s", and 301 rows break only the limit on items.
std::u16string Rows(std::size_t count, std::u16string_view slotPrefix)
{
    std::u16string rows;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        const std::u16string number(n.begin(), n.end());
        rows += u"i" + number + u"\t" + std::u16string(slotPrefix) + (slotPrefix.empty() ? u"s" : number) + u"\n";
    }
    return rows;
}

// Cells are counted from 0 across the whole row, so the first figure is 3 and 주력스텟 수치, the fifth
// figure, is 7.
constexpr std::size_t Crit = 9;  // 극대화 확률's column
constexpr std::size_t MainStat = 7;
constexpr std::size_t WeaponLow = 3;

// Row numbers in the messages count from 1 and include blank rows, so a fault after one empty line
// is in row 2. Earlier rows win over later ones, whatever the column. In the case of four worn or
// fixed items, the one in slot "t" does not count towards slot "s", so the refusal comes at row 4.
INSTANTIATE_TEST_SUITE_P(
    Tables, RefusedTableTest,
    testing::Values(
        RefusedTable{u"a\ts\n" + Row(u"b") + u"\n" + Row(u"c", Crit, u"abc"), u"3행 '극대화 확률': 숫자가 아닙니다."},
        RefusedTable{Row(u"a", Crit, u"1.5.") + u"\n" + Row(u"", 0), u"1행 '극대화 확률': 숫자가 아닙니다."},
        RefusedTable{Row(u"a", Crit, u"\u0001"), u"1행 '극대화 확률': 창의 칸에 넣을 수 없는 글자가 있습니다."},
        RefusedTable{Row(u"a", MainStat, u"1.5"), u"1행 '주력스텟 수치': 0부터 9까지의 숫자만 적을 수 있습니다."},
        RefusedTable{Row(u"a", MainStat, u"-1"), u"1행 '주력스텟 수치': 0부터 9까지의 숫자만 적을 수 있습니다."},
        RefusedTable{Row(u"a", WeaponLow, u"123456"), u"1행 '무기공격력 최소': 5자를 넘습니다."},
        RefusedTable{Row(u"a", MainStat, u"1234567"), u"1행 '주력스텟 수치': 6자를 넘습니다."},
        RefusedTable{Row(u"a") + u"\t", u"1행: 칸이 15개를 넘습니다."},
        RefusedTable{u"\n" + Row(u"", Crit, u"x"), u"2행 '이름': 40자 이하의 보이는 글자로 지어 주세요."},
        RefusedTable{Row(std::u16string(41, u'x')), u"1행 '이름': 40자 이하의 보이는 글자로 지어 주세요."},
        RefusedTable{Row(u"\u202E반지"), u"1행 '이름': 40자 이하의 보이는 글자로 지어 주세요."},
        RefusedTable{Row(u"a") + u"\n" + Row(u"a"), u"2행 '이름': 같은 이름의 장비가 이미 있습니다."},
        RefusedTable{u"a\t" + std::u16string(21, u's'), u"1행 '슬롯': 20자 이하의 보이는 글자로 지어 주세요."},
        RefusedTable{u"a\t", u"1행 '슬롯': 20자 이하의 보이는 글자로 지어 주세요."},
        RefusedTable{Rows(21, u"slot"), u"21행 '슬롯': 슬롯은 20개까지입니다."},
        RefusedTable{u"a\ts\t착용중", u"1행 '상태': 비워 두거나 착용, 고정, 제외 중 하나를 적어 주세요."},
        RefusedTable{u"a\ts\t 착용", u"1행 '상태': 비워 두거나 착용, 고정, 제외 중 하나를 적어 주세요."},
        RefusedTable{u"a\ts\t착용\nb\ts\t고정\nc\tt\t착용\nd\ts\t착용",
                     u"4행 '상태': 한 슬롯에서 착용과 고정은 합쳐 2개까지입니다."},
        RefusedTable{Rows(301, u""), u"301행: 장비는 300개까지입니다."},
        // Within a row the columns are checked in order, the state's own text after the slot.
        RefusedTable{u"\ts\t착용중\t1.5", u"1행 '이름': 40자 이하의 보이는 글자로 지어 주세요."},
        RefusedTable{u"a\t\t착용중", u"1행 '슬롯': 20자 이하의 보이는 글자로 지어 주세요."},
        RefusedTable{u"a\ts\t착용중\t1.5", u"1행 '상태': 비워 두거나 착용, 고정, 제외 중 하나를 적어 주세요."},
        // A first row whose first cell is "이름" is the header, exactly.
        RefusedTable{u"이름\t슬롯\t상태 ", u"1행 '상태': 머리글이 맞지 않습니다."},
        RefusedTable{u"이름\t슬롯", u"1행 '상태': 머리글이 맞지 않습니다."},
        RefusedTable{u"\r\n" + Header + u"\t", u"2행: 칸이 15개를 넘습니다."},
        // Only the first row can be the header: later an item may be called "이름".
        RefusedTable{Header + u"\n" + Header, u"2행 '상태': 비워 두거나 착용, 고정, 제외 중 하나를 적어 주세요."},
        RefusedTable{Header + u"\n이름\t슬롯\t\t\t\t\t\t1e", u"2행 '주력스텟 수치': 0부터 9까지의 숫자만 적을 수 있습니다."}));

TEST(ItemTable, ComesBackAsItWasWritten)
{
    planner::ItemList list = TwoRings();
    // Figures must come back as the same text, not the same value: the leading space of " -1e1"
    // and the zeros of "007" stay.
    list.push_back(MakeItem(u"\U0001F48D 고정 목걸이", u"목", ItemState::Fixed, {{Field::edt9, u" -1e1"}, {Field::edt10, u"007"}}));
    // Named like the header's first cell, yet read as an item because the written header already
    // takes the first row.
    list.push_back(MakeItem(u"이름", u"'슬롯'", ItemState::Excluded, {{Field::edt11, u"9999"}}));
    list.push_back(MakeItem(u"빈 장비", u"반지", ItemState::Candidate));
    ExpectList(Read(planner::ItemTable(list)), list);
}

}  // namespace
