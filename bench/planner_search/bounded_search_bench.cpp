// The bounded search over late_game.tsv (late_game_generator.cpp), on 1, 2, 4 and 8 threads, and
// the exhaustive search over its first 10^6 sets on as many, so that the rates of weighing every
// set compare with the set path's one-set rate (set_path_bench) and with each other. Each prints
// the sets there are, the sets weighed and the time weighing every set would take at the
// exhaustive rate measured here on one thread.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <thread>
#include <variant>
#include <vector>

#include "planner/bounded_search.hpp"
#include "planner/exact_decimal.hpp"
#include "planner/item_table.hpp"
#include "planner/set_search.hpp"
#include "planner/set_values.hpp"
#include "rules/utf16.hpp"

namespace {

constexpr std::uint64_t ExhaustiveSets = 1000000;

// The hero without items: weapon 1200 ~ 1500, main stat 8000, extra damage 300 ~ 600, skill
// 1500 %, bonuses 80, 60, 30 and 20 %, a chance of 45 % at a bonus of 250 %. A adds the worn
// items' figures, as the window's fields hold them.
planner::BuildTexts Bare()
{
    return {u"1200", u"1500", u"8000", u"300", u"600", u"1500", u"80", u"60", u"45", u"250", u"30", u"20"};
}

std::shared_ptr<const planner::ItemSets> LateGameSets()
{
    std::ifstream file(LATE_GAME_TSV, std::ios::binary);
    const std::string table((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    auto read = planner::ReadItemTable(rules::FromUtf8(table), {});
    planner::ItemList items = std::get<planner::ItemList>(std::move(read));
    planner::BuildTexts a = Bare();
    for (std::size_t i = 0; i < planner::InputCount; ++i) {
        planner::ExactDecimal value = planner::ExactDecimal::Of(a[i], {});
        for (const planner::Item& item : items)
            if (planner::IsWornNow(item.state) && !item.gives[i].empty())
                value = value + planner::ExactDecimal::Of(item.gives[i], {});
        a[i] = value.Text(u'.');
    }
    return std::make_shared<const planner::ItemSets>(std::move(items), std::move(a), calc::TFormatSettings{});
}

const std::shared_ptr<const planner::ItemSets>& Sets()
{
    static const auto sets = LateGameSets();
    return sets;
}

// Seconds per set weighing every set on one thread, measured once over 10^5 sets.
double SecondsPerSet()
{
    static const double seconds = [] {
        planner::SetSearch search(Sets(), 0, 100000);
        const auto start = std::chrono::steady_clock::now();
        search.Step(search.Total());
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / 1e5;
    }();
    return seconds;
}

void TenBestOfLateGame(benchmark::State& state)
{
    const auto threads = static_cast<std::size_t>(state.range(0));
    std::uint64_t weighed = 0;
    std::uint64_t settled = 0;
    for (auto _ : state) {
        // Given up after a minute: the figures then say how far it got.
        planner::BoundedSearch search(Sets(), threads);
        const auto start = std::chrono::steady_clock::now();
        while (search.Step(1000000) && std::chrono::steady_clock::now() - start < std::chrono::minutes(1)) {
        }
        weighed = search.Weighed();
        settled = search.Settled();
        benchmark::DoNotOptimize(search.Best());
    }
    const double total = static_cast<double>(Sets()->Space().Count().value());
    state.counters["sets"] = total;
    state.counters["settled"] = static_cast<double>(settled);
    state.counters["weighed"] = static_cast<double>(weighed);
    state.counters["every_set_s"] = total * SecondsPerSet();
}

// Every one of the first 10^6 sets, split into ranges, one range for each thread, over the list's
// values converted once ahead: the rate is the weighing's alone.
void WeighEverySet(benchmark::State& state)
{
    const auto threads = static_cast<std::uint64_t>(state.range(0));
    const auto values = std::make_shared<const planner::SetValues>(*Sets());
    std::uint64_t weighed = 0;
    for (auto _ : state) {
        std::vector<std::unique_ptr<planner::SetSearch>> parts;
        for (std::uint64_t t = 0; t < threads; ++t)
            parts.push_back(std::make_unique<planner::SetSearch>(Sets(), values, ExhaustiveSets * t / threads,
                                                                 ExhaustiveSets * (t + 1) / threads));
        std::vector<std::thread> running;
        for (const auto& part : parts)
            running.emplace_back([&part] { part->Step(part->Total()); });
        for (std::thread& thread : running)
            thread.join();
        for (const auto& part : parts)
            weighed += part->Weighed();
    }
    state.counters["sets/s"] = benchmark::Counter(static_cast<double>(weighed), benchmark::Counter::kIsRate);
}

BENCHMARK(TenBestOfLateGame)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(WeighEverySet)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime();

}  // namespace
