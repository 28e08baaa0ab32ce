/*
 * Checks the two kinds of rule an item must meet. ListFaultOf judges its name, slot and state
 * against the other items, while FigureFaultOf, IsFaulty and FirstFigureFault judge the figures it
 * gives under a decimal separator. A found fault is turned into the user's message by
 * FaultMessage, and an empty optional means no fault.
 */
#include "planner/item_rules.hpp"

#include <gtest/gtest.h>

#include "tests/planner/item_lists.hpp"

namespace {

using calc::Field;
using planner::FigureFault;
using planner::ItemState;

// The editor checks an item against the rest of the list, itself left out.
TEST(ItemRules, TheEditorSaysWhichFieldIsAtFault)
{
    // One worn and one fixed item already fill the two places of this slot, so a third worn item
    // is refused while a third candidate is not.
    const planner::ItemList others{MakeItem(u"반지", u"반지", ItemState::Worn),
                                   MakeItem(u"둘째", u"반지", ItemState::Fixed)};
    const auto fault = [&](const planner::Item& item) {
        const std::optional<planner::ItemFault> found = planner::ListFaultOf(item, others);
        return found ? planner::FaultMessage(*found) : std::u16string();
    };
    // Names must be unique over the whole list: the slot differs here and the name is still
    // refused.
    EXPECT_EQ(fault(MakeItem(u"반지", u"목", ItemState::Candidate)), u"'이름': 같은 이름의 장비가 이미 있습니다.");
    EXPECT_EQ(fault(MakeItem(u"셋째", u"반지", ItemState::Worn)), u"'상태': 한 슬롯에서 착용과 고정은 합쳐 2개까지입니다.");
    EXPECT_EQ(fault(MakeItem(u"셋째", u"반지", ItemState::Candidate)), u"");
    // U+2066 is an invisible direction mark, so the slot would look like the existing one while
    // being a different text.
    EXPECT_EQ(fault(MakeItem(u"셋째", u"\u2066반지", ItemState::Candidate)), u"'슬롯': 20자 이하의 보이는 글자로 지어 주세요.");

    // The entries share one name, which does no harm because only the new item is judged. The
    // fault belongs to the list, so its message names no field.
    const planner::ItemList full(planner::MostItems, MakeItem(u"x", u"s", ItemState::Candidate));
    const std::optional<planner::ItemFault> more = planner::ListFaultOf(MakeItem(u"y", u"s", ItemState::Candidate), full);
    ASSERT_TRUE(more.has_value());
    EXPECT_EQ(planner::FaultMessage(*more), u"장비는 300개까지입니다.");
}

struct FigureCase {
    Field field;
    std::u16string text;
    char16_t separator;
    FigureFault fault;
};

class FigureFaultTest : public testing::TestWithParam<FigureCase> {};

TEST_P(FigureFaultTest, IsWhatTheWindowsFieldAndTheCalculationMakeOfTheText)
{
    const FigureCase& c = GetParam();
    EXPECT_EQ(planner::FigureFaultOf(c.field, c.text, calc::TFormatSettings{c.separator}), c.fault);
}

// An empty figure is no fault. Limits count characters and differ by field: edt3 takes six and
// edt7 refuses five. Exponents are refused in edt3 but read in edt9, where the separator decides
// whether 5,5 is a number.
INSTANTIATE_TEST_SUITE_P(
    Figures, FigureFaultTest,
    testing::Values(FigureCase{Field::edt3, u"", u'.', FigureFault::None},
                    FigureCase{Field::edt3, u"007", u'.', FigureFault::None},
                    FigureCase{Field::edt3, u"999999", u'.', FigureFault::None},
                    FigureCase{Field::edt3, u"1000000", u'.', FigureFault::TooLong},
                    FigureCase{Field::edt7, u"12345", u'.', FigureFault::TooLong},
                    FigureCase{Field::edt3, u" 5", u'.', FigureFault::NotDigits},
                    FigureCase{Field::edt3, u"1e3", u'.', FigureFault::NotDigits},
                    FigureCase{Field::edt9, u"5.5", u'.', FigureFault::None},
                    FigureCase{Field::edt9, u"5,5", u',', FigureFault::None},
                    FigureCase{Field::edt9, u"5,5", u'.', FigureFault::NotANumber},
                    FigureCase{Field::edt9, u"-1e1", u'.', FigureFault::None},
                    FigureCase{Field::edt9, u"abc", u'.', FigureFault::NotANumber},
                    FigureCase{Field::edt9, u"1\t", u'.', FigureFault::NotHeld},
                    FigureCase{Field::edt9, u"123456", u'.', FigureFault::TooLong}));

TEST(ItemRules, AnItemGivingANonNumberIsAtFaultButStaysInTheList)
{
    const planner::Item item = MakeItem(u"반지", u"반지", ItemState::Candidate, {{Field::edt9, u"5,5"}});
    EXPECT_TRUE(planner::IsFaulty(item, calc::TFormatSettings{u'.'}));
    EXPECT_FALSE(planner::IsFaulty(item, calc::TFormatSettings{u','}));
    // ListFaultOf does not look at the figures, so an item whose number becomes unreadable under
    // another separator can stay in the list.
    EXPECT_FALSE(planner::ListFaultOf(item, {}).has_value());
    const std::optional<planner::ItemFault> fault = planner::FirstFigureFault(item, calc::TFormatSettings{u'.'});
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(planner::FaultMessage(*fault), u"'극대화 확률': 숫자가 아닙니다.");
}

}  // namespace
