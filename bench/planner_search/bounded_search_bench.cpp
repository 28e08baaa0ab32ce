// The bounded search over late_game.tsv (late_game_generator.cpp), on 1, 2, 4 and 8 threads, and
// the exhaustive search over its first 10^6 sets on as many, so that the rates of weighing every
// set compare with the set path's one-set rate (set_path_bench) and with each other. Each prints
// the sets there are, the sets weighed and the time weighing every set would take at the
// exhaustive rate measured here on one thread.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "bench/planner_search/late_game.hpp"
#include "planner/bounded_search.hpp"
#include "planner/set_search.hpp"
#include "planner/set_values.hpp"

namespace {

constexpr std::uint64_t ExhaustiveSets = 1000000;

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
