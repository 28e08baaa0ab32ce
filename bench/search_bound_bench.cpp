// The bound on the expected figure over one group of late-game sets, against one calculation of
// a set: the search takes a bound wherever it would otherwise weigh many sets.
#include <benchmark/benchmark.h>

#include "calc/format_settings.hpp"
#include "calc/parse_number.hpp"
#include "planner/outcome.hpp"
#include "planner/search_bound.hpp"

namespace {

// Each field from its lowest to its highest text over the group.
const char16_t* const Ends[12][2] = {
    {u"820", u"1040"}, {u"1130", u"1400"}, {u"5200", u"6900"}, {u"120", u"310"},
    {u"260", u"540"},  {u"900", u"1250"},  {u"80", u"160"},    {u"40", u"95"},
    {u"38.5", u"61"},  {u"240", u"410"},   {u"30", u"75"},     {u"0", u"45"},
};

void BoundOfAGroup(benchmark::State& state)
{
    planner::FieldRanges ranges;
    for (std::size_t i = 0; i < ranges.size(); ++i)
        ranges[i] = {calc::ParseNumber(Ends[i][0], calc::TFormatSettings{}),
                     calc::ParseNumber(Ends[i][1], calc::TFormatSettings{})};
    planner::ExpectedBound bound{};
    for (auto _ : state) {
        bound = planner::BoundExpected(ranges);
        benchmark::DoNotOptimize(bound);
    }
    if (!bound.everySetWrites || !(bound.upper > bound.lower))
        state.SkipWithError("no bound");
}

void OneSetCalculated(benchmark::State& state)
{
    planner::BuildTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = Ends[i][1];
    for (auto _ : state)
        benchmark::DoNotOptimize(planner::Calculate(texts, calc::TFormatSettings{}));
}

BENCHMARK(BoundOfAGroup)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(OneSetCalculated)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
