#include "planner/worth_chart.hpp"

#include <gtest/gtest.h>

#include "planner/outcome.hpp"
#include "planner/percent_text.hpp"
#include "tests/planner/worked_example.hpp"

namespace {

using calc::Field;
using planner::NoFigure;

constexpr std::size_t Weapon = 0;
constexpr std::size_t Chance = 4;
constexpr std::size_t CritBonus = 5;

std::u16string Digits(int value)
{
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

// The weapon 45 ~ 52 one point at a time: each point is the calculation of its texts, placed by
// its step and by its figure, rising from the bottom of the box to its top; B, equal to A, has
// no curve of its own.
TEST(WorthChart, FollowsTheQuantityUpFromA)
{
    const planner::WorthChart chart = planner::Chart(Weapon, u"1", WorkedExample(), WorkedExample(), {});
    EXPECT_EQ(chart.refusal, u"");
    EXPECT_TRUE(chart.b.empty());
    ASSERT_EQ(chart.a.size(), planner::ChartSteps + 1);
    for (std::size_t k = 0; k <= planner::ChartSteps; ++k) {
        SCOPED_TRACE(k);
        const int i = static_cast<int>(k);
        const planner::ChartPoint& point = chart.a[k];
        const planner::BuildTexts raised =
            With(With(WorkedExample(), Field::edt1, Digits(45 + i)), Field::edt2, Digits(52 + i));
        const planner::Shown expected = *planner::Calculate(raised, {}).results[planner::Expected];
        EXPECT_EQ(point.raised, Digits(45 + i) + u" ~ " + Digits(52 + i));
        EXPECT_EQ(point.expected, expected.text);
        EXPECT_EQ(point.figure, expected.figure);
        EXPECT_DOUBLE_EQ(point.x, i / 20.0);
        ASSERT_TRUE(point.y.has_value());
        EXPECT_DOUBLE_EQ(*point.y, (expected.figure - 7337.917125) / (chart.a.back().figure.value() - 7337.917125));
        EXPECT_EQ(point.marked, k == 0);
    }
    EXPECT_EQ(chart.a[0].expected, u"7337");
    EXPECT_EQ(chart.a[1].expected, u"7453");
    EXPECT_EQ(chart.a[20].raised, u"65 ~ 72");
    EXPECT_EQ(*chart.a[20].y, 1);
}

// The chance 30 by 5 for A, and from 20 for B: each stops rising at 100 (A after 14 steps, B
// after 16), where both reach the top; B's lowest point is the box's bottom, and only A's first
// point is marked.
TEST(WorthChart, DrawsBWhereItDiffersInOneBoxWithA)
{
    const planner::BuildTexts b = With(WorkedExample(), Field::edt9, u"20");
    const planner::WorthChart chart = planner::Chart(Chance, u"5", WorkedExample(), b, {});
    ASSERT_EQ(chart.a.size(), planner::ChartSteps + 1);
    ASSERT_EQ(chart.b.size(), planner::ChartSteps + 1);
    EXPECT_EQ(chart.a[14].raised, u"100");
    EXPECT_EQ(chart.a[20].raised, u"130");
    EXPECT_EQ(chart.b[0].raised, u"20");
    EXPECT_EQ(chart.b[0].expected, u"6578");
    EXPECT_EQ(*chart.b[0].y, 0);
    for (const std::size_t k : {std::size_t{14}, std::size_t{20}})
        EXPECT_EQ(*chart.a[k].y, 1) << k;
    EXPECT_EQ(*chart.b[16].y, 1);
    EXPECT_LT(*chart.b[15].y, 1);
    EXPECT_EQ(chart.a[20].expected, u"12651");
    EXPECT_TRUE(chart.a[0].marked);
    EXPECT_FALSE(chart.b[0].marked);
}

// An expected figure just below 2^63 (about 6.0·10^18): the crit bonus 99999 raised by 10000
// leaves the 64-bit range at the sixth step, and every point from there on has no figure.
TEST(WorthChart, KeepsThePointsWhoseCalculationFailsWithoutAFigure)
{
    const planner::BuildTexts texts = {u"99999", u"99999", u"999999", u"99999", u"99999", u"99999",
                                       u"9999",  u"2900",  u"100",    u"99999", u"0",     u"0"};
    const planner::WorthChart chart = planner::Chart(CritBonus, u"10000", texts, texts, {});
    ASSERT_EQ(chart.a.size(), planner::ChartSteps + 1);
    EXPECT_EQ(chart.a[5].raised, u"149999");
    ASSERT_TRUE(chart.a[5].figure.has_value());
    EXPECT_EQ(*chart.a[5].y, 1);
    EXPECT_EQ(*chart.a[0].y, 0);
    for (std::size_t k = 6; k <= planner::ChartSteps; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(chart.a[k].raised, Digits(99999 + 10000 * static_cast<int>(k)));
        EXPECT_EQ(chart.a[k].expected, NoFigure);
        EXPECT_FALSE(chart.a[k].figure.has_value());
        EXPECT_FALSE(chart.a[k].y.has_value());
        EXPECT_DOUBLE_EQ(chart.a[k].x, static_cast<double>(k) / 20);
    }
}

// B's weapon is not a number: its first point shows its texts as they are, the rest cannot be
// raised at all.
TEST(WorthChart, ShowsNoRaisedTextWhereAFieldIsNotANumber)
{
    const planner::BuildTexts b = With(WorkedExample(), Field::edt1, u"abc");
    const planner::WorthChart chart = planner::Chart(Weapon, u"1", WorkedExample(), b, {});
    ASSERT_EQ(chart.b.size(), planner::ChartSteps + 1);
    EXPECT_EQ(chart.b[0].raised, u"abc ~ 52");
    for (const planner::ChartPoint& point : chart.b) {
        EXPECT_EQ(point.expected, NoFigure);
        EXPECT_FALSE(point.y.has_value());
    }
    EXPECT_EQ(chart.b[1].raised, NoFigure);
    EXPECT_EQ(*chart.a[0].y, 0);  // A alone fills the box
    EXPECT_EQ(*chart.a[20].y, 1);
}

TEST(WorthChart, HasNoPointsForARefusedStep)
{
    const planner::WorthChart chart = planner::Chart(Weapon, u"0", WorkedExample(), planner::StartTexts(), {});
    EXPECT_EQ(chart.refusal, u"올릴 값은 1 이상이어야 합니다.");
    EXPECT_TRUE(chart.a.empty());
    EXPECT_TRUE(chart.b.empty());
}

// One figure, or many that are all one, stand in the middle of the box.
TEST(WorthChart, PutsFiguresThatAreAllOneInTheMiddle)
{
    const planner::WorthChart chart = planner::Chart(Chance, u"1", With(WorkedExample(), Field::edt9, u"100"),
                                                     With(WorkedExample(), Field::edt9, u"150"), {});
    for (const auto* curve : {&chart.a, &chart.b})
        for (const planner::ChartPoint& point : *curve)
            EXPECT_EQ(point.y, 0.5);
}

}  // namespace
