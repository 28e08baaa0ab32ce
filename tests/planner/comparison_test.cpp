/*
 * Checks how a build B is set against an already calculated build A. CompareB calculates B from
 * its twelve texts and passes both outcomes to Compare, whose answer holds B's result texts, a
 * difference for each result, an error text and a summary line. Results run minimum, maximum,
 * average, expected figure, and that order ties the indexes in the checks together. The cases go
 * from two complete builds to a B that fails and an A that offers nothing to divide by.
 */
#include "planner/comparison.hpp"

#include <gtest/gtest.h>

#include "planner/percent_text.hpp"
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
    // Result texts drop the fraction: 5259.87 is written 5259. The differences come from the full
    // values, as 5259.87 / 5060.6325 gives +3.94 % while the written 5259 / 5060 would give +3.93
    // %.
    const planner::Comparison comparison = CompareB(a, With(WorkedExample(), Field::edt1, u"50"));
    EXPECT_EQ(comparison.b, (std::array<std::u16string, 4>{u"4781", u"5738", u"5259", u"7626"}));
    EXPECT_EQ(comparison.error, u"");
    EXPECT_EQ(DifferenceTexts(comparison), (std::array<std::u16string, 4>{u"+9.09%", u"0%", u"+3.94%", u"+3.94%"}));
    EXPECT_EQ(comparison.differences[0].better, 1);
    EXPECT_EQ(comparison.differences[0].mark, u"B가 높음");
    EXPECT_EQ(comparison.differences[1].better, 0);
    EXPECT_EQ(comparison.differences[1].mark, u"같음");
    EXPECT_EQ(comparison.summary, u"B의 기대 평균 데미지: A 대비 +3.94%");

    // A chance of 20 instead of 30 lowers the factor 1 + chance × bonus from 1.45 to 1.3, so only
    // the expected figure falls, by about 10.34 %.
    const planner::Comparison lower = CompareB(a, With(WorkedExample(), Field::edt9, u"20"));
    EXPECT_EQ(lower.differences[3].better, -1);
    EXPECT_EQ(lower.differences[3].mark, u"A가 높음");
    // The sign is the typographic minus, not the ASCII hyphen; it fits one char16_t, so a
    // substring of length 1 holds it whole.
    EXPECT_EQ(lower.differences[3].text.substr(0, 1), u"−");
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
    EXPECT_EQ(empty.summary, u"B의 기대 평균 데미지를 A와 비교할 수 없습니다.");

    // A bad chance stops only the expected figure. The other three are already written and equal
    // A's, hence 0%, and the dash stands in the last place alone.
    const planner::Comparison chance = CompareB(a, With(WorkedExample(), Field::edt9, u"abc"));
    EXPECT_EQ(chance.error, u"극대화 확률은 0 ~ 100 사이의 숫자만 허용합니다.");
    EXPECT_EQ(chance.b, (std::array<std::u16string, 4>{u"4383", u"5738", u"5060", u"—"}));
    EXPECT_EQ(DifferenceTexts(chance), (std::array<std::u16string, 4>{u"0%", u"0%", u"0%", u"—"}));

    // Every digit field at its largest: the minimum leaves the 64-bit range.
    const planner::BuildTexts largest = {u"99999", u"99999", u"999999", u"99999", u"99999", u"99999",
                                         u"9999",  u"9999",  u"100",    u"99999", u"9999",  u"9999"};
    EXPECT_EQ(CompareB(a, largest).error, u"Invalid floating point operation.");
}

TEST_F(ComparisonTest, HasNoDifferenceWhereAWroteNothingOrNothingAboveZero)
{
    EXPECT_EQ(DifferenceTexts(CompareB(planner::Outcome{}, WorkedExample())), NoFigures);
    const planner::Outcome zero = planner::Calculate(planner::StartTexts(), {});
    // Makes sure A did write a result, so that the dashes below come from a figure of zero and not
    // from a missing one, which the empty Outcome above covers.
    ASSERT_TRUE(zero.results[0].has_value());
    EXPECT_EQ(DifferenceTexts(CompareB(zero, WorkedExample())), NoFigures);
}

}  // namespace
