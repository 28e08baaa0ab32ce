// The planner's worth table over the worked example's texts: the window's calculation and the
// ten calculations of each row raised by its step, each written as the page shows it; with steps
// of one, and with the players' steps, where the main stat's own row is not one point and its
// point is calculated apart. Then the chart of one row: 21 points for A and 21 for B.
#include <benchmark/benchmark.h>

#include "planner/outcome.hpp"
#include "planner/worth_chart.hpp"
#include "planner/worth_table.hpp"
#include "tests/planner/worked_example.hpp"

namespace {

void Table(benchmark::State& state, const planner::WorthSteps& steps, std::u16string_view summary)
{
    const planner::BuildTexts texts = ::WorkedExample();
    const calc::TFormatSettings settings = calc::ProcessFormatSettings;
    planner::WorthTable table;
    for (auto _ : state) {
        table = planner::Worth(texts, planner::Calculate(texts, settings), steps, settings);
        benchmark::DoNotOptimize(table);
    }
    if (table.summary != summary)
        state.SkipWithError("wrong table");
}

void StepsOfOne(benchmark::State& state)
{
    Table(state, planner::DefaultSteps(), u"가장 큰 상승: 무기공격력 +1.57%");
}

// Steps as items give them: the weapon 5, extra damage 10, main stat 100, skill 20, the chance 6,
// its bonus 50, the four bonuses 10.
void PlayersSteps(benchmark::State& state)
{
    Table(state, {u"5", u"10", u"100", u"20", u"6", u"50", u"10", u"10", u"10", u"10"},
          u"가장 큰 상승: 추가 피해 +15.75%");
}

void Chart(benchmark::State& state)
{
    const planner::BuildTexts a = ::WorkedExample();
    const planner::BuildTexts b = With(a, calc::Field::edt9, u"20");
    const calc::TFormatSettings settings = calc::ProcessFormatSettings;
    planner::WorthChart chart;
    for (auto _ : state) {
        chart = planner::Chart(4, u"5", a, b, settings);
        benchmark::DoNotOptimize(chart);
    }
    if (chart.a.size() != planner::ChartSteps + 1 || chart.b.size() != planner::ChartSteps + 1)
        state.SkipWithError("wrong chart");
}

BENCHMARK(StepsOfOne)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(PlayersSteps)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(Chart)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace
