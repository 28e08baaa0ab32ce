// The planner's worth table over the worked example's texts: the window's calculation and the
// ten calculations of one more point, each written as the page shows it.
#include <benchmark/benchmark.h>

#include "planner/outcome.hpp"
#include "planner/worth_table.hpp"
#include "tests/planner/worked_example.hpp"

namespace {

void WorkedExample(benchmark::State& state)
{
    const planner::BuildTexts texts = ::WorkedExample();
    const calc::TFormatSettings settings = calc::ProcessFormatSettings;
    planner::WorthTable table;
    for (auto _ : state) {
        table = planner::Worth(texts, planner::Calculate(texts, settings), settings);
        benchmark::DoNotOptimize(table);
    }
    if (table.summary != u"가장 큰 상승: 무기공격력 +1.57%")
        state.SkipWithError("wrong table");
}

BENCHMARK(WorkedExample)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace
