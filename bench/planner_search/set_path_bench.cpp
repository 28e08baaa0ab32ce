// One set's figures three ways over the same texts: CalculateDamage as the window runs it; the
// set path from values converted once (what a search over many sets pays for each set); and the
// set path from the texts, with the result texts written (what planner::Calculate pays).
// The sets: the worked example, and 1024 everyday sets drawn with a fixed seed, taken in turn.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "calc/calculate_damage.hpp"
#include "planner/field_operands.hpp"
#include "planner/outcome.hpp"
#include "planner/weighing.hpp"
#include "tests/planner/worked_example.hpp"

namespace {

// Figures a player types: weapon ranges, a main stat in the thousands, bonuses of a few percent,
// with a fraction now and then.
std::vector<planner::BuildTexts> EverydaySets()
{
    std::mt19937_64 random(20240611);
    const auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const auto text = [&](int low, int high) {
        std::string number = std::to_string(between(low, high));
        if (between(0, 4) == 0) {
            number += '.';
            number += std::to_string(between(1, 9));
        }
        return std::u16string(number.begin(), number.end());
    };
    std::vector<planner::BuildTexts> sets(1024);
    for (planner::BuildTexts& set : sets) {
        const int low = between(10, 3000);
        set = {std::u16string(), std::u16string(), text(100, 20000), text(0, 500), text(500, 2000),
               text(100, 1000), text(0, 300), text(0, 300), text(0, 100), text(50, 500), text(0, 100), text(0, 100)};
        const std::string weaponLow = std::to_string(low);
        const std::string weaponHigh = std::to_string(low + between(0, 500));
        set[0] = std::u16string(weaponLow.begin(), weaponLow.end());
        set[1] = std::u16string(weaponHigh.begin(), weaponHigh.end());
    }
    return sets;
}

std::vector<planner::BuildTexts> Sets(const benchmark::State& state)
{
    return state.range(0) == 0 ? std::vector<planner::BuildTexts>{WorkedExample()} : EverydaySets();
}

void CalculateDamage(benchmark::State& state)
{
    std::vector<calc::MemoryFieldTexts> texts;
    for (const planner::BuildTexts& set : Sets(state)) {
        calc::MemoryFieldTexts fields;
        for (std::size_t i = 0; i < planner::InputCount; ++i)
            fields.SetText(planner::InputField(i), set[i]);
        texts.push_back(fields);
    }
    const calc::MessageSink sink = [](std::u16string_view) {};
    std::size_t next = 0;
    for (auto _ : state) {
        calc::CalculateDamage(texts[next], sink);
        benchmark::DoNotOptimize(calc::AvgDamage);
        next = next + 1 == texts.size() ? 0 : next + 1;
    }
    state.SetItemsProcessed(state.iterations());
}

void WeighConvertedValues(benchmark::State& state)
{
    std::vector<planner::FieldOperands> values;
    for (const planner::BuildTexts& set : Sets(state))
        values.push_back(planner::OperandsOf(set, {}));
    std::size_t next = 0;
    for (auto _ : state) {
        planner::Weighing weighing = planner::Weigh(values[next]);
        benchmark::DoNotOptimize(weighing);
        next = next + 1 == values.size() ? 0 : next + 1;
    }
    state.SetItemsProcessed(state.iterations());
}

void CalculateFromTexts(benchmark::State& state)
{
    const std::vector<planner::BuildTexts> sets = Sets(state);
    std::size_t next = 0;
    for (auto _ : state) {
        planner::Outcome outcome = planner::Calculate(sets[next], {});
        benchmark::DoNotOptimize(outcome);
        next = next + 1 == sets.size() ? 0 : next + 1;
    }
    state.SetItemsProcessed(state.iterations());
}

// Argument 0: the worked example; 1: the everyday sets in turn.
BENCHMARK(CalculateDamage)->Arg(0)->Arg(1)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(WeighConvertedValues)->Arg(0)->Arg(1)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(CalculateFromTexts)->Arg(0)->Arg(1)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
