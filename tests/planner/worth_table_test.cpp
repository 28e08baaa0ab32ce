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
planner::WorthTable WorthOf(const planner::BuildTexts& texts, calc::TFormatSettings settings)
{
    return planner::Worth(texts, planner::Calculate(texts, settings), settings);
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
