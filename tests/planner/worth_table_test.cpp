#include "planner/worth_table.hpp"

#include <gtest/gtest.h>

#include "calc/calculate_damage.hpp"
#include "planner/outcome.hpp"
#include "planner/percent_text.hpp"
#include "tests/planner/worked_example.hpp"

namespace {

using calc::Field;
using planner::NoFigure;

// The table as the page asks for it, right after the window's calculation of the same texts.
planner::WorthTable WorthOf(const planner::BuildTexts& texts, calc::TFormatSettings settings,
                            const planner::WorthSteps& steps = planner::DefaultSteps())
{
    return planner::Worth(texts, planner::Calculate(texts, settings), steps, settings);
}

// Steps of one except in the row of the given field.
planner::WorthSteps StepIn(Field first, std::u16string step)
{
    planner::WorthSteps steps = planner::DefaultSteps();
    for (std::size_t i = 0; i < planner::QuantityCount; ++i)
        if (planner::Quantities()[i].first == first)
            steps[i] = step;
    return steps;
}

struct Row {
    std::u16string after;
    std::u16string rise;
    std::u16string points;
};

void ExpectRows(const planner::WorthTable& table, const std::array<Row, planner::QuantityCount>& rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(std::string("row ") + std::to_string(i));
        EXPECT_EQ(table.rows[i].after, rows[i].after);
        EXPECT_EQ(table.rows[i].rise, rows[i].rise);
        EXPECT_EQ(table.rows[i].points, rows[i].points);
    }
}

// Worked out by hand from the formula: the expected figure is the average times
// 1 + chance × bonus, 7337.917125 here, and each raised text changes one factor. The main stat
// 2000 → 2001 multiplies everything by 1.0005: 7341.5860835625, a rise of 0.05 %; one more weapon
// point (or extra point) adds 1 to both 55 and 72, 127 → 129: 7453.474875, +1.5748 %.
TEST(WorthTable, OfTheWorkedExample)
{
    const planner::WorthTable table = WorthOf(WorkedExample(), calc::TFormatSettings{});
    ExpectRows(table, {{
        {u"7453", u"+1.57%", u"31.50"},  // 무기공격력, 46 ~ 53
        {u"7453", u"+1.57%", u"31.50"},  // 추가 피해, 11 ~ 21
        {u"7341", u"+0.05%", u"1.00"},   // 주력스텟 수치, 2001
        {u"7367", u"+0.40%", u"8.00"},   // 스킬 공격력, 251: × 251/250
        {u"7413", u"+1.03%", u"20.69"},  // 극대화 확률, 31: × 1.465/1.45
        {u"7353", u"+0.21%", u"4.14"},   // 극대화 피해 보너스, 151: × 1.453/1.45
        {u"7401", u"+0.87%", u"17.39"},  // 스킬 피해 증가, 16: × 1.16/1.15
        {u"7399", u"+0.83%", u"16.67"},  // 속성 피해 증가, 21: × 1.21/1.2
        {u"7404", u"+0.91%", u"18.18"},  // 정예 추가 피해, 11: × 1.11/1.1
        {u"7407", u"+0.95%", u"19.05"},  // 종족 피해 증가, 6: × 1.06/1.05
    }});
    ASSERT_TRUE(table.best.has_value());
    EXPECT_EQ(*table.best, 0u);  // the weapon ties with the extra damage and comes first
    EXPECT_EQ(table.summary, u"가장 큰 상승: 무기공격력 +1.57%");
    ASSERT_TRUE(table.rows[2].risePercent.has_value());
    EXPECT_NEAR(*table.rows[2].risePercent, 0.05, 1e-12);
    for (const planner::WorthRow& row : table.rows)
        EXPECT_EQ(row.refusal, u"");
}

// Steps as items give them. Each multiplies the worked example's figure by one factor: the
// weapon 45 ~ 52 raised by 5 by 137 / 127, the extra damage 10 ~ 20 by 10 (both ends) by
// 147 / 127, the main stat 2000 by 100 by 1.05, the skill 250 by 20 by 270 / 250, the chance 30
// by 6 by 1.54 / 1.45, its bonus 150 by 50 by 1.6 / 1.45, each bonus b by 10 by
// (b + 110) / (b + 100). Points still weigh one main-stat point, a rise of 0.05 %: the main
// stat's own row, raised by 100, is worth 100 of them.
TEST(WorthTable, RaisesEachRowByItsStep)
{
    const planner::WorthTable table =
        WorthOf(WorkedExample(), {}, {u"5", u"10", u"100", u"20", u"6", u"50", u"10", u"10", u"10", u"10"});
    ExpectRows(table, {{
        {u"7915", u"+7.87%", u"157.48"},
        {u"8493", u"+15.75%", u"314.96"},
        {u"7704", u"+5.00%", u"100.00"},
        {u"7924", u"+8.00%", u"160.00"},
        {u"7793", u"+6.21%", u"124.14"},
        {u"8097", u"+10.34%", u"206.90"},
        {u"7975", u"+8.70%", u"173.91"},
        {u"7949", u"+8.33%", u"166.67"},
        {u"8005", u"+9.09%", u"181.82"},
        {u"8036", u"+9.52%", u"190.48"},
    }});
    EXPECT_EQ(table.best, 1u);
    EXPECT_EQ(table.summary, u"가장 큰 상승: 추가 피해 +15.75%");
}

// The chance takes any number: a fraction with the settings' separator, or a fall.
TEST(WorthTable, RaisesTheChanceByAnyNumber)
{
    const std::size_t chance = 4;
    const planner::WorthTable half = WorthOf(WorkedExample(), calc::TFormatSettings{u','}, StepIn(Field::edt9, u"0,5"));
    EXPECT_EQ(half.rows[chance].rise, u"+0,52%");  // 30.5: × 1.4575 / 1.45
    EXPECT_EQ(half.rows[chance].refusal, u"");

    const planner::WorthTable fall = WorthOf(WorkedExample(), {}, StepIn(Field::edt9, u"-10"));
    EXPECT_EQ(fall.rows[chance].after, u"6578");  // 20: × 1.3 / 1.45
    EXPECT_EQ(fall.rows[chance].rise, u"−10.34%");
    EXPECT_EQ(fall.rows[chance].points, u"−206.90");
    EXPECT_EQ(fall.rows[chance].bar, 0);
}

// Each row's bar is its rise against the largest; a rise not above zero has none.
TEST(WorthTable, DrawsEachBarAgainstTheLargestRise)
{
    const planner::WorthTable table = WorthOf(WorkedExample(), {}, StepIn(Field::edt9, u"-1"));
    ASSERT_EQ(table.best, 0u);
    for (std::size_t i = 0; i < planner::QuantityCount; ++i) {
        SCOPED_TRACE(i);
        const double rise = *table.rows[i].risePercent;
        EXPECT_DOUBLE_EQ(table.rows[i].bar, rise > 0 ? rise / *table.rows[0].risePercent : 0);
    }
    EXPECT_EQ(table.rows[0].bar, 1);
    EXPECT_EQ(table.rows[1].bar, 1);  // the extra damage ties with the weapon
    EXPECT_NEAR(table.rows[2].bar, 0.05 / 1.5748031496, 1e-9);
    EXPECT_EQ(table.rows[4].bar, 0);

    // Nothing rises: no bars at all.
    const planner::WorthTable flat = WorthOf(planner::StartTexts(), {});
    for (const planner::WorthRow& row : flat.rows)
        EXPECT_EQ(row.bar, 0);
}

struct RefusedStep {
    Field first;
    std::u16string step;
    char16_t separator;
    std::u16string refusal;
};

class RefusedStepTest : public testing::TestWithParam<RefusedStep> {};

// A refused step leaves its row without figures and says why, naming its row; the other rows and
// the best are as with steps of one.
TEST_P(RefusedStepTest, LeavesItsRowWithoutFigures)
{
    const RefusedStep& c = GetParam();
    const calc::TFormatSettings settings{c.separator};
    const planner::WorthTable table = WorthOf(WorkedExample(), settings, StepIn(c.first, c.step));
    const planner::WorthTable ones = WorthOf(WorkedExample(), settings);
    for (std::size_t i = 0; i < planner::QuantityCount; ++i) {
        SCOPED_TRACE(i);
        const planner::WorthRow& row = table.rows[i];
        if (planner::Quantities()[i].first != c.first) {
            EXPECT_EQ(row.refusal, u"");
            EXPECT_EQ(row.rise, ones.rows[i].rise);
            EXPECT_EQ(row.points, ones.rows[i].points);
            continue;
        }
        EXPECT_EQ(row.refusal, c.refusal);
        EXPECT_EQ(table.steps, std::u16string(planner::Quantities()[i].caption) + u": " + c.refusal)
            << "the line under the table names the row";
        EXPECT_EQ(row.after, NoFigure);
        EXPECT_EQ(row.rise, NoFigure);
        EXPECT_EQ(row.points, NoFigure);
        EXPECT_FALSE(row.risePercent.has_value());
        EXPECT_EQ(row.bar, 0);
    }
}

const std::u16string Empty = u"올릴 값이 비어 있습니다.";
const std::u16string Digits = u"올릴 값은 숫자로만 적어 주세요.";
const std::u16string BelowOne = u"올릴 값은 1 이상이어야 합니다.";
const std::u16string NotANumber = u"올릴 값이 숫자가 아닙니다.";

INSTANTIATE_TEST_SUITE_P(
    Steps, RefusedStepTest,
    testing::Values(RefusedStep{Field::edt1, u"", u'.', Empty}, RefusedStep{Field::edt9, u"", u'.', Empty},
                    RefusedStep{Field::edt1, u"0", u'.', BelowOne}, RefusedStep{Field::edt6, u"000", u'.', BelowOne},
                    RefusedStep{Field::edt1, u"1.5", u'.', Digits}, RefusedStep{Field::edt4, u"-1", u'.', Digits},
                    RefusedStep{Field::edt10, u" 5", u'.', Digits}, RefusedStep{Field::edt7, u"1e2", u'.', Digits},
                    RefusedStep{Field::edt12, u"\uFF11", u'.', Digits},  // a full-width digit
                    RefusedStep{Field::edt1, u"123456", u'.', u"올릴 값은 5자까지 적을 수 있습니다."},
                    RefusedStep{Field::edt3, u"1234567", u'.', u"올릴 값은 6자까지 적을 수 있습니다."},
                    RefusedStep{Field::edt11, u"00001", u'.', u"올릴 값은 4자까지 적을 수 있습니다."},
                    RefusedStep{Field::edt9, u"-10000", u'.', u"올릴 값은 5자까지 적을 수 있습니다."},
                    RefusedStep{Field::edt9, u"abc", u'.', NotANumber},
                    RefusedStep{Field::edt9, u"0,5", u'.', NotANumber},
                    RefusedStep{Field::edt9, u"0.5", u',', NotANumber},
                    RefusedStep{Field::edt9, u"- 5", u'.', NotANumber}));

TEST(WorthTable, TakesDigitStepsWithinTheirLimitAndAnyNumberForTheChance)
{
    const std::pair<Field, std::u16string> taken[] = {
        {Field::edt1, u"99999"}, {Field::edt3, u"999999"}, {Field::edt7, u"0001"}, {Field::edt9, u"-0.5"},
        {Field::edt9, u"0"},     {Field::edt9, u"1e2"},    {Field::edt9, u" .5 "},
    };
    for (const auto& [first, step] : taken) {
        const planner::WorthTable table = WorthOf(WorkedExample(), {}, StepIn(first, step));
        for (const planner::WorthRow& row : table.rows)
            EXPECT_EQ(row.refusal, u"") << std::string(step.begin(), step.end());
    }
}

// The main stat's step weighs nothing but its own row: every row's points are in one point.
TEST(WorthTable, WeighsPointsInOneMainStatPointWhateverItsRowsStep)
{
    for (const std::u16string step : {u"100", u"x"}) {
        const planner::WorthTable table = WorthOf(WorkedExample(), {}, StepIn(Field::edt3, step));
        EXPECT_EQ(table.rows[0].points, u"31.50");
        EXPECT_EQ(table.rows[9].points, u"19.05");
    }
}

// A weapon and a main stat both below zero: their product is above zero, and one more point of
// the main stat (−2000 → −1999) lowers the figure, so no row has points, while every row rises.
TEST(WorthTable, HasNoPointsWhenTheMainStatLowersTheFigure)
{
    planner::BuildTexts texts = WorkedExample();
    for (const auto& [field, text] : {std::pair{Field::edt1, u"-45"}, std::pair{Field::edt2, u"-52"},
                                      std::pair{Field::edt4, u"-10"}, std::pair{Field::edt5, u"-20"},
                                      std::pair{Field::edt3, u"-2000"}})
        texts[planner::InputIndex(field)] = text;
    const planner::WorthTable table = WorthOf(texts, {});
    EXPECT_EQ(table.rows[2].rise, u"−0.05%");
    EXPECT_EQ(table.rows[3].rise, u"+0.40%");  // the skill, 250 → 251
    for (const planner::WorthRow& row : table.rows)
        EXPECT_EQ(row.points, NoFigure);
}

TEST(WorthTable, WritesFiguresWithTheSeparatorOfTheSettings)
{
    const planner::WorthTable table =
        WorthOf(With(WorkedExample(), Field::edt9, u"12,5"), calc::TFormatSettings{u','});
    // The chance 12.5 → 13.5: × (1 + 0.135 × 1.5) / (1 + 0.125 × 1.5) = 1.2025 / 1.1875.
    EXPECT_EQ(table.rows[4].after, u"6085");
    EXPECT_EQ(table.rows[4].rise, u"+1,26%");
    EXPECT_EQ(table.rows[2].points.find(u'.'), std::u16string::npos);
    EXPECT_EQ(table.rows[2].points, u"1,00");
}

TEST(WorthTable, GivesNothingForACriticalChanceAlreadyAtItsTop)
{
    const planner::WorthTable at100 = WorthOf(With(WorkedExample(), Field::edt9, u"100"), {});
    EXPECT_EQ(at100.rows[4].after, u"12651");
    EXPECT_EQ(at100.rows[4].rise, u"0%");
    EXPECT_EQ(at100.rows[4].points, u"0.00");

    // 99.5 → 100.5, clamped to 100 in the calculation: × 2.5 / 2.4925, +0.3009 %.
    const planner::WorthTable at99 = WorthOf(With(WorkedExample(), Field::edt9, u"99.5"), {});
    EXPECT_EQ(at99.rows[4].after, u"12651");
    EXPECT_EQ(at99.rows[4].rise, u"+0.30%");
}

// A main stat so large that one more point is lost in the 64-bit significand (10^21 + 1 rounds
// to 10^21): its row rises by nothing, so no row has points. A weapon point more makes the
// figures about 10^19, beyond the 64-bit range, so that row's calculation fails.
TEST(WorthTable, HasNoPointsWhenTheMainStatAddsNothing)
{
    planner::BuildTexts texts = planner::StartTexts();
    texts[planner::InputIndex(Field::edt1)] = u"1e-16";
    texts[planner::InputIndex(Field::edt2)] = u"1e-16";
    texts[planner::InputIndex(Field::edt3)] = u"1e21";
    texts[planner::InputIndex(Field::edt6)] = u"100";
    const std::u16string today = planner::Calculate(texts, {}).results[planner::Expected]->text;
    const planner::WorthTable table = WorthOf(texts, {});
    EXPECT_EQ(table.rows[2].after, today);
    EXPECT_EQ(table.rows[2].rise, u"0%");
    EXPECT_EQ(table.rows[2].points, NoFigure);
    for (const std::size_t failing : {std::size_t{0}, std::size_t{1}}) {
        EXPECT_EQ(table.rows[failing].after, NoFigure);
        EXPECT_EQ(table.rows[failing].rise, NoFigure);
        EXPECT_EQ(table.rows[failing].points, NoFigure);
    }
    EXPECT_EQ(table.rows[3].rise, u"+1.00%");  // the skill 100 → 101
    EXPECT_EQ(table.rows[3].points, NoFigure);
    EXPECT_EQ(table.best, 3u);
}

TEST(WorthTable, IsClearedAfterACalculationThatFails)
{
    for (const auto& [field, text] : {std::pair{Field::edt9, u"abc"}, std::pair{Field::edt1, u""}}) {
        const planner::WorthTable table = WorthOf(With(WorkedExample(), field, text), {});
        for (const planner::WorthRow& row : table.rows) {
            EXPECT_EQ(row.after, NoFigure);
            EXPECT_EQ(row.rise, NoFigure);
            EXPECT_EQ(row.points, NoFigure);
        }
        EXPECT_FALSE(table.best.has_value());
        EXPECT_EQ(table.summary, u"마지막 \"계산\"이 실패해 표를 비웠습니다.");
    }
    // Its steps are still checked.
    const planner::WorthTable table = WorthOf(With(WorkedExample(), Field::edt1, u""), {}, StepIn(Field::edt3, u"0"));
    EXPECT_EQ(table.rows[2].refusal, u"올릴 값은 1 이상이어야 합니다.");
}

TEST(WorthTable, HasNoRiseWhenTodaysFigureIsNotAboveZero)
{
    const planner::WorthTable table = WorthOf(planner::StartTexts(), {});
    EXPECT_EQ(table.rows[0].after, u"0");  // 1 ~ 1 with a main stat and skill of 0
    EXPECT_EQ(table.rows[0].rise, NoFigure);
    EXPECT_EQ(table.rows[0].points, NoFigure);
    EXPECT_FALSE(table.best.has_value());
}

// The window's last calculation keeps its figures and the core its separator, however many
// calculations the planner runs.
TEST(WorthTable, LeavesTheCoresFiguresAsTheyWere)
{
    calc::MinDamage = 1.5;
    calc::MaxDamage = 2.5;
    calc::AvgDamage = 3.5;
    calc::ProcessFormatSettings = calc::TFormatSettings{u','};
    WorthOf(WorkedExample(), calc::TFormatSettings{u'.'});
    EXPECT_EQ(calc::MinDamage, 1.5);
    EXPECT_EQ(calc::MaxDamage, 2.5);
    EXPECT_EQ(calc::AvgDamage, 3.5);
    EXPECT_EQ(calc::ProcessFormatSettings.DecimalSeparator, u',');
    calc::ProcessFormatSettings = calc::TFormatSettings{};
}

}  // namespace
