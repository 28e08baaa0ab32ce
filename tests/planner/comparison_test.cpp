#include "planner/comparison.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "planner/percent_text.hpp"
#include "planner/whole_difference.hpp"
#include "tests/planner/worked_example.hpp"

namespace {

using calc::Field;
using planner::NoFigure;

const std::array<std::u16string, 4> NoFigures = {u"—", u"—", u"—", u"—"};

std::array<std::u16string, 4> DifferenceTexts(const planner::Comparison& comparison)
{
    std::array<std::u16string, 4> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = comparison.differences[i].text;
    return texts;
}

std::array<std::u16string, 4> WholeTexts(const planner::Comparison& comparison)
{
    std::array<std::u16string, 4> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = comparison.differences[i].whole;
    return texts;
}

// B calculated and set against A, with "." as the separator.
planner::Comparison CompareB(const planner::Outcome& a, const planner::BuildTexts& b)
{
    return planner::Compare(a, planner::Calculate(b, {}), u'.');
}

class ComparisonTest : public testing::Test {
protected:
    // GoogleTest makes a new fixture for each test, so A is calculated afresh and no test sees
    // another's outcome.
    planner::Outcome a = planner::Calculate(WorkedExample(), {});
};

// B's weapon low 50 instead of 45: the low end 55 → 60 (+9.09 %), the high end unchanged, the
// average 5060.6325 → 5259.87 and the expected figure with it (+3.94 %).
TEST_F(ComparisonTest, ShowsBsResultsAndTheirRiseOverA)
{
    const planner::Comparison comparison = CompareB(a, With(WorkedExample(), Field::edt1, u"50"));
    EXPECT_EQ(comparison.b, (std::array<std::u16string, 4>{u"4781", u"5738", u"5259", u"7626"}));
    EXPECT_EQ(comparison.error, u"");
    EXPECT_EQ(DifferenceTexts(comparison), (std::array<std::u16string, 4>{u"+9.09%", u"0%", u"+3.94%", u"+3.94%"}));
    EXPECT_EQ(comparison.differences[0].better, 1);
    EXPECT_EQ(comparison.differences[0].mark, u"B가 높음");
    EXPECT_EQ(comparison.differences[1].better, 0);
    EXPECT_EQ(comparison.differences[1].mark, u"같음");
    EXPECT_EQ(comparison.summary, u"B의 기대 평균 데미지: A (창) 대비 +3.94%");
    EXPECT_EQ(WholeTexts(comparison), (std::array<std::u16string, 4>{u"+398", u"0", u"+199", u"+289"}));

    // A crit chance of 20 instead of 30: 7337.917125 → 6578.82225.
    const planner::Comparison lower = CompareB(a, With(WorkedExample(), Field::edt9, u"20"));
    EXPECT_EQ(lower.differences[3].better, -1);
    EXPECT_EQ(lower.differences[3].mark, u"A (창)가 높음");
    EXPECT_EQ(lower.differences[3].text.substr(0, 1), u"−");
    EXPECT_EQ(lower.differences[3].whole, u"−759");
}

TEST_F(ComparisonTest, NeverRewritesBsTextsAndClampsTheChanceInTheCalculationOnly)
{
    const planner::BuildTexts b = With(WorkedExample(), Field::edt9, u"150");
    const planner::Comparison comparison = CompareB(a, b);
    EXPECT_EQ(b[planner::InputIndex(Field::edt9)], u"150");
    // The chance counts as 100: 5060.6325 × (1 + 1 × 1.5) = 12651.58. Taken as 150 it would give
    // 16447.
    EXPECT_EQ(comparison.b[3], u"12651");
}

TEST_F(ComparisonTest, SaysWhatBsFailureSaysWithNoFigureForEachResultNotWritten)
{
    const planner::Comparison empty = CompareB(a, With(WorkedExample(), Field::edt1, u""));
    EXPECT_EQ(empty.error, u"'' is not a valid floating point value.");  // the error dialog's full stop
    EXPECT_EQ(empty.b, NoFigures);
    EXPECT_EQ(DifferenceTexts(empty), NoFigures);
    EXPECT_EQ(WholeTexts(empty), NoFigures);
    EXPECT_EQ(empty.summary, u"B의 기대 평균 데미지를 A (창)와 비교할 수 없습니다.");

    const planner::Comparison chance = CompareB(a, With(WorkedExample(), Field::edt9, u"abc"));
    EXPECT_EQ(chance.error, u"극대화 확률은 0 ~ 100 사이의 숫자만 허용합니다.");
    EXPECT_EQ(chance.b, (std::array<std::u16string, 4>{u"4383", u"5738", u"5060", u"—"}));
    EXPECT_EQ(DifferenceTexts(chance), (std::array<std::u16string, 4>{u"0%", u"0%", u"0%", u"—"}));
    EXPECT_EQ(WholeTexts(chance), (std::array<std::u16string, 4>{u"0", u"0", u"0", u"—"}));

    // Every digit field at its largest: the minimum leaves the 64-bit range.
    const planner::BuildTexts largest = {u"99999", u"99999", u"999999", u"99999", u"99999", u"99999",
                                         u"9999",  u"9999",  u"100",    u"99999", u"9999",  u"9999"};
    EXPECT_EQ(CompareB(a, largest).error, u"Invalid floating point operation.");
}

TEST_F(ComparisonTest, HasNoRiseWhereAWroteNothingOrNothingAboveZero)
{
    const planner::Comparison none = CompareB(planner::Outcome{}, WorkedExample());
    EXPECT_EQ(DifferenceTexts(none), NoFigures);
    EXPECT_EQ(WholeTexts(none), NoFigures);

    // A at zero: no rise, but the whole numbers still differ.
    const planner::Outcome zero = planner::Calculate(planner::StartTexts(), {});
    ASSERT_TRUE(zero.results[0].has_value());
    const planner::Comparison fromZero = CompareB(zero, WorkedExample());
    EXPECT_EQ(DifferenceTexts(fromZero), NoFigures);
    EXPECT_EQ(WholeTexts(fromZero), (std::array<std::u16string, 4>{u"+4383", u"+5738", u"+5060", u"+7337"}));

    // A below zero: a weapon of −100 ~ −50 makes the sums −90 and −30, times 20 × 2.5 × 1.5939:
    // −7172.55 and −2390.85, their average −4781.7, and the expected figure 1.45 times that.
    const planner::Outcome negative =
        planner::Calculate(With(With(WorkedExample(), Field::edt1, u"-100"), Field::edt2, u"-50"), {});
    ASSERT_EQ(negative.results[3]->text, u"-6933");
    const planner::Comparison fromNegative = CompareB(negative, WorkedExample());
    EXPECT_EQ(DifferenceTexts(fromNegative), NoFigures);
    EXPECT_EQ(WholeTexts(fromNegative), (std::array<std::u16string, 4>{u"+11555", u"+8128", u"+9841", u"+14270"}));
}

// The whole numbers behind the texts, cut as the calculation cuts them: the main stat and skill
// at 100 make each result the weapon's end plus the extra damage's, here 0.
planner::BuildTexts Plain(std::u16string low, std::u16string high)
{
    return {low, high, u"100", u"0", u"0", u"100", u"0", u"0", u"0", u"0", u"0", u"0"};
}

TEST(ComparisonWholeDifference, IsExactBeyondSixtyFourBitsAndBehindExponentForms)
{
    // −9·10^18 against 9·10^18: a difference of 1.8·10^19, above 2^63 either way round.
    const planner::Outcome low = planner::Calculate(Plain(u"-9e18", u"9e18"), {});
    const planner::Outcome high = planner::Calculate(Plain(u"9e18", u"9e18"), {});
    ASSERT_EQ(low.results[0]->text, u"-9E18");
    EXPECT_EQ(planner::Compare(low, high, u'.').differences[0].whole, u"+18000000000000000000");
    EXPECT_EQ(planner::Compare(high, low, u'.').differences[0].whole, u"−18000000000000000000");

    // Two results that both show "2.00193795866024E15" but are three apart.
    const planner::Outcome a = planner::Calculate(Plain(u"2001937958660237", u"2001937958660237"), {});
    const planner::Outcome b = planner::Calculate(Plain(u"2001937958660240", u"2001937958660240"), {});
    ASSERT_EQ(a.results[3]->text, u"2.00193795866024E15");
    ASSERT_EQ(b.results[3]->text, a.results[3]->text);
    const planner::Comparison comparison = planner::Compare(a, b, u'.');
    EXPECT_EQ(WholeTexts(comparison), (std::array<std::u16string, 4>{u"+3", u"+3", u"+3", u"+3"}));
    EXPECT_EQ(comparison.differences[3].text, u"+0.00%");
}

// The extremes of the 64-bit range, where a signed subtraction would overflow.
TEST(ComparisonWholeDifference, ReachesTheWholeUnsignedRange)
{
    constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t highest = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(planner::WholeDifferenceText(highest, lowest), u"+18446744073709551615");
    EXPECT_EQ(planner::WholeDifferenceText(lowest, highest), u"−18446744073709551615");
    EXPECT_EQ(planner::WholeDifferenceText(lowest, lowest), u"0");
    EXPECT_EQ(planner::WholeDifferenceText(-1, 0), u"−1");
}

}  // namespace
