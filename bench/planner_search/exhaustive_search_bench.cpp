// The exhaustive search over a late-game list of 10^6 sets (five slots of ten items wearing one,
// a ring slot of five wearing two), and one set's figures by the set path against the core's
// calculation over the same texts. Items give two figures each, drawn from ranges a late-game
// stash shows, with a fixed seed.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "calc/calculate_damage.hpp"
#include "planner/field_operands.hpp"
#include "planner/set_search.hpp"
#include "planner/set_texts.hpp"
#include "planner/set_weighing.hpp"
#include "planner/weighing.hpp"

namespace {

using calc::Field;

// Weapon 1200 ~ 1500, main stat 8000, extra damage 300 ~ 600, skill 1500 %, bonuses 80, 60, 30 and
// 20 %, a chance of 45 % at a bonus of 250 %.
planner::BuildTexts LateGame()
{
    return {u"1200", u"1500", u"8000", u"300", u"600", u"1500", u"80", u"60", u"45", u"250", u"30", u"20"};
}

std::u16string Text(std::int64_t value)
{
    const std::string digits = std::to_string(value);
    return {digits.begin(), digits.end()};
}

planner::ItemList LateGameItems()
{
    struct Range {
        Field field;
        std::int64_t low;
        std::int64_t high;
    };
    const Range ranges[] = {{Field::edt3, 50, 400}, {Field::edt4, 10, 80}, {Field::edt5, 20, 120},
                            {Field::edt7, 1, 15},   {Field::edt8, 1, 15},  {Field::edt9, 5, 60},  // tenths
                            {Field::edt10, 5, 50},  {Field::edt11, 1, 10}, {Field::edt12, 1, 10}};
    std::mt19937_64 random(20270103);
    const auto between = [&](std::int64_t low, std::int64_t high) {
        return std::uniform_int_distribution<std::int64_t>(low, high)(random);
    };
    planner::ItemList items;
    const std::pair<std::u16string, std::size_t> slots[] = {{u"투구", 10}, {u"갑옷", 10}, {u"장갑", 10},
                                                            {u"신발", 10}, {u"목걸이", 10}, {u"반지", 5}};
    for (const auto& [slot, count] : slots) {
        for (std::size_t k = 0; k < count; ++k) {
            const bool worn = k == 0 || (slot == u"반지" && k == 1);
            planner::Item item{slot + Text(static_cast<std::int64_t>(k + 1)), slot,
                               worn ? planner::ItemState::Worn : planner::ItemState::Candidate, {}};
            for (int figure = 0; figure < 2; ++figure) {
                const Range& range = ranges[between(0, std::size(ranges) - 1)];
                const std::int64_t value = between(range.low, range.high);
                item.gives[planner::InputIndex(range.field)] =
                    range.field == Field::edt9 ? Text(value / 10) + u"." + Text(value % 10) : Text(value);
            }
            items.push_back(std::move(item));
        }
    }
    return items;
}

std::shared_ptr<const planner::ItemSets> LateGameSets()
{
    return std::make_shared<const planner::ItemSets>(LateGameItems(), LateGame(), calc::TFormatSettings{});
}

void ExhaustiveSearch(benchmark::State& state)
{
    const auto sets = LateGameSets();
    std::uint64_t weighed = 0;
    for (auto _ : state) {
        planner::SetSearch search(sets);
        search.Step(search.Total());
        weighed += search.Weighed();
        benchmark::DoNotOptimize(search.Best());
        if (search.Best().size() != planner::SetSearch::Kept)
            state.SkipWithError("fewer than ten sets");
    }
    state.counters["sets"] = static_cast<double>(sets->Space().Count().value_or(0));
    state.counters["sets/s"] = benchmark::Counter(static_cast<double>(weighed), benchmark::Counter::kIsRate);
}

// The set path's one-set rate over the list's own sets: 1,024 sets spread through the list, each
// set's operands converted once ahead, weighed in turn. The exhaustive search's rate is held
// against this one.
void OneSetOfTheListBySetPath(benchmark::State& state)
{
    const auto sets = LateGameSets();
    const std::uint64_t count = sets->Space().Count().value();
    std::vector<planner::FieldOperands> operands;
    for (std::uint64_t k = 0; k < 1024; ++k)
        operands.push_back(planner::OperandsOf(sets->TextsOf(sets->Space().At(k * (count / 1024))).texts, {}));
    std::size_t next = 0;
    for (auto _ : state) {
        planner::Weighing weighing = planner::Weigh(operands[next]);
        benchmark::DoNotOptimize(weighing);
        next = (next + 1) % operands.size();
    }
    state.SetItemsProcessed(state.iterations());
}

// A set a few swaps from the worn one, weighed from its texts, as a set the search shows is:
// its texts, then the set path over them with the result texts written.
void OneSetFromItsTexts(benchmark::State& state)
{
    const auto sets = LateGameSets();
    const planner::SetChoice set = sets->Space().At(sets->Space().Count().value() / 3);
    for (auto _ : state)
        benchmark::DoNotOptimize(planner::Weigh(*sets, set));
}

// The same set's texts, calculated by the core over a record of the window's texts.
void OneSetByCalculateDamage(benchmark::State& state)
{
    const auto sets = LateGameSets();
    const planner::BuildTexts texts = sets->TextsOf(sets->Space().At(sets->Space().Count().value() / 3)).texts;
    calc::MemoryFieldTexts fields;
    const calc::MessageSink sink = [](std::u16string_view) {};
    for (auto _ : state) {
        for (std::size_t i = 0; i < planner::InputCount; ++i)
            fields.SetText(planner::InputField(i), texts[i]);
        calc::CalculateDamage(fields, sink);
        benchmark::ClobberMemory();
    }
}

BENCHMARK(ExhaustiveSearch)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(OneSetOfTheListBySetPath)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(OneSetFromItsTexts)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(OneSetByCalculateDamage)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
