/*
 * Checks the link fragment that carries two builds and an item list: how it is written, read back,
 * refused, and shortened when it grows too long. Reading gives a variant, either the linked items
 * or a message saying why nothing was opened, so a test asks which one is held before taking it
 * out. The refusal cases are built from one valid prefix, so that each differs from a good link in
 * a single respect.
 */
#include "planner/item_link.hpp"

#include <gtest/gtest.h>

#include "planner/build_link.hpp"
#include "tests/planner/item_lists.hpp"
#include "tests/planner/worked_example.hpp"

namespace {

using calc::Field;
using planner::ItemState;

const std::u16string WorkedList = u"45,52,2000,10,20,250,15,20,30,150,10,5";
const std::u16string Zeros = u"0,0,0,0,0,0,0,0,0,0,0,0";
// Must stay below WorkedList and Zeros, because constants at namespace scope are initialised in
// the order they are defined in a source file. It ends in an empty item part, to which cases
// append rows.
const std::u16string Builds = u"v=2&a=" + WorkedList + u"&b=" + Zeros + u"&i=";

std::variant<planner::LinkedItems, std::u16string> Read(std::u16string_view fragment)
{
    return planner::ReadItemsLinkFragment(fragment, calc::TFormatSettings{});
}

TEST(ItemLink, CarriesEachItemsCellsEncodedRowsJoinedBySemicolons)
{
    const planner::ItemList items{
        MakeItem(u"반지,1", u"손;가락", ItemState::Worn, {{Field::edt3, u"120"}, {Field::edt9, u"5.5"}}),
        MakeItem(u"b", u"s", ItemState::Candidate, {{Field::edt12, u"4"}})};
    // A row has 15 cells: name, slot, state and twelve figures. A comma or semicolon inside a name
    // is escaped, the separating ones are not, and a candidate's state is an empty cell. The
    // figure cells do not follow the field numbers: edt3 lands in the eighth cell and edt9 in the
    // tenth.
    EXPECT_EQ(planner::ItemsPart(items),
              u"%EB%B0%98%EC%A7%80%2C1,%EC%86%90%3B%EA%B0%80%EB%9D%BD,%EC%B0%A9%EC%9A%A9,,,,,120,,5.5,,,,,;"
              u"b,s,,,,,,,,,,,,,4");
    EXPECT_EQ(planner::ItemsLinkFragment(WorkedExample(), planner::StartTexts(), {}), Builds);
}

TEST(ItemLink, ReadsBackWhatItWrote)
{
    // The characters that give a fragment its structure stand inside the names here. Unescaped,
    // the name &i=x would start another part, and the comma in b's edt9 would add a thirteenth
    // figure.
    const planner::ItemList items{
        MakeItem(u"옛 \"반지\" 100%", u"반지", ItemState::Fixed, {{Field::edt9, u"-0.5"}, {Field::edt1, u"45"}}),
        MakeItem(u"&i=x", u"a=b", ItemState::Excluded), MakeItem(u"빈 장비", u"목", ItemState::Candidate)};
    const planner::BuildTexts b = With(planner::StartTexts(), Field::edt9, u"a,b");
    const auto read = Read(planner::ItemsLinkFragment(WorkedExample(), b, items));
    ASSERT_TRUE(std::holds_alternative<planner::LinkedItems>(read));
    EXPECT_EQ(std::get<planner::LinkedItems>(read).a, WorkedExample());
    EXPECT_EQ(std::get<planner::LinkedItems>(read).b, b);
    EXPECT_EQ(std::get<planner::LinkedItems>(read).items, items);

    // An empty item part is a valid, empty list, whereas a fragment with no item part at all is
    // refused below.
    const auto none = Read(Builds);
    ASSERT_TRUE(std::holds_alternative<planner::LinkedItems>(none));
    EXPECT_TRUE(std::get<planner::LinkedItems>(none).items.empty());
}

struct RefusedCase {
    std::u16string fragment;
    std::u16string message;
};

class RefusedItemLinkTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedItemLinkTest, IsRefusedWholeSayingWhy)
{
    const auto read = Read(GetParam().fragment);
    // Stops here if the fragment was accepted, since std::get on the other alternative would throw
    // and hide which case failed.
    ASSERT_TRUE(std::holds_alternative<std::u16string>(read));
    EXPECT_EQ(std::get<std::u16string>(read), GetParam().message);
}

const std::u16string Form = u"링크를 열지 않았습니다: 형식이 맞지 않습니다.";
// Covers a broken escape such as %2 and also well-formed escapes whose bytes are not valid UTF-8,
// such as %C0%AF.
const std::u16string Escape = u"링크를 열지 않았습니다: 잘못된 % 표기가 있습니다.";

// 16,000 characters in all are taken, one more is refused: a long name in the first cell.
std::u16string OfLength(std::size_t length)
{
    const std::u16string head = Builds + u"a";
    const std::u16string tail = u",s";
    // The length must be at least that of head and tail together, because the subtraction is
    // unsigned and would wrap. At 16000 the case gets past the length check and is refused for its
    // long name, which pins the limit exactly.
    return head + std::u16string(length - head.size() - tail.size(), u'a') + tail;
}

INSTANTIATE_TEST_SUITE_P(
    Fragments, RefusedItemLinkTest,
    testing::Values(
        RefusedCase{OfLength(16001), u"링크를 열지 않았습니다: 16,000자를 넘습니다."},
        RefusedCase{OfLength(16000), u"링크를 열지 않았습니다: 1행 '이름': 40자 이하의 보이는 글자로 지어 주세요."},
        RefusedCase{u"v=2&a=" + WorkedList + u"&b=" + Zeros, Form},  // "i" is required
        RefusedCase{u"v=2&a=" + WorkedList + u"&i=&b=" + Zeros, Form},
        RefusedCase{u"v=1&a=" + WorkedList + u"&b=" + Zeros + u"&i=", Form},
        RefusedCase{u"v=2&a=" + WorkedList + u",0&b=" + Zeros + u"&i=", Form},
        RefusedCase{u"v=2&a=" + WorkedList + u"&b=" + Zeros + u"&i=a,s&c=1", Form},
        RefusedCase{Builds + u"a b,s", Form},  // a space not escaped
        RefusedCase{Builds + u"a%2,s", Escape},
        RefusedCase{Builds + u"%C0%AF,s", Escape},
        RefusedCase{u"v=2&a=123456,52,2000,10,20,250,15,20,30,150,10,5&b=" + Zeros + u"&i=",
                    u"링크를 열지 않았습니다: 필드에 넣을 수 없는 값이 있습니다."},
        // The table's rules, row by row.
        RefusedCase{Builds + u"a,s;b,s,,,,,,,,abc", u"링크를 열지 않았습니다: 2행 '극대화 확률': 숫자가 아닙니다."},
        RefusedCase{Builds + u"a,s;a,s", u"링크를 열지 않았습니다: 2행 '이름': 같은 이름의 장비가 이미 있습니다."},
        RefusedCase{Builds + u"a,s,,,,,,,,,,,,,,", u"링크를 열지 않았습니다: 1행: 칸이 15개를 넘습니다."},
        RefusedCase{Builds + u"a,s,%EC%B0%A9", u"링크를 열지 않았습니다: 1행 '상태': 비워 두거나 착용, 고정, 제외 중 하나를 적어 주세요."},
        RefusedCase{Builds + u"a%09,s", u"링크를 열지 않았습니다: 1행 '이름': 40자 이하의 보이는 글자로 지어 주세요."}));

TEST(ItemLink, SharesTheBuildsAloneWhenTheListDoesNotFit)
{
    planner::ItemList items;
    for (std::size_t i = 0; items.size() < 300; ++i) {
        const std::string n = std::to_string(i);
        items.push_back(MakeItem(u"item " + std::u16string(n.begin(), n.end()), u"ring", ItemState::Candidate,
                                 {{Field::edt1, u"1"}}));
    }
    // A row here takes about 30 characters, so 300 rows come to some 9,000 and fit.
    const planner::SharedFragment whole = planner::ShareFragment(WorkedExample(), WorkedExample(), items);
    EXPECT_TRUE(whole.carriesItems);
    EXPECT_TRUE(whole.fragment.starts_with(u"v=2&"));
    EXPECT_LE(whole.fragment.size(), planner::LongestItemsFragment);

    // Adds 30 characters to each of 300 names, 9,000 in all, which pushes the fragment over the
    // limit. The longest name has 38 characters, still within the 40 allowed, so length is the
    // only obstacle.
    for (planner::Item& item : items)
        item.name += u"-with-a-much-longer-name-there";
    const planner::SharedFragment builds = planner::ShareFragment(WorkedExample(), WorkedExample(), items);
    EXPECT_FALSE(builds.carriesItems);
    // The list is dropped whole, not cut short: what remains is the plain link of the two builds.
    EXPECT_EQ(builds.fragment, planner::LinkFragment(WorkedExample(), WorkedExample()));
}

}  // namespace
