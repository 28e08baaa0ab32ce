// Weighs every set of late_game.tsv (about 8.9 × 10^10) on every thread the machine has, and
// holds the ten best and the failures against what the bounded search gives: a check too long
// for the test command (a quarter of an hour on 15 threads), run by hand after a change to the
// bound or the set path.
//   late_game_check [threads]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "bench/planner_search/late_game.hpp"
#include "planner/bounded_search.hpp"
#include "planner/set_ranking.hpp"
#include "planner/set_search.hpp"
#include "planner/set_values.hpp"

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Seventeen significant digits tell any two different doubles apart, so a difference in the last
// bit shows in the printed lists. A set without an expected figure prints as 0.
void Print(const char* what, const std::vector<planner::WeighedSet>& best)
{
    std::printf("%s:\n", what);
    for (const planner::WeighedSet& set : best) {
        std::printf("  %.17g  ", planner::ExpectedOf(set).value_or(0));
        for (const std::size_t choice : set.set)
            std::printf(" %zu", choice);
        std::printf("\n");
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // The argument sets the threads of the exhaustive pass alone; the bounded search below is
    // built without it. hardware_concurrency may return 0 where the count is unknown, hence the
    // floor of 1.
    const unsigned threads = argc > 1 ? static_cast<unsigned>(std::atoi(argv[1]))
                                      : std::max(1u, std::thread::hardware_concurrency());
    const auto sets = LateGameSets();
    const std::uint64_t total = sets->Space().Count().value();

    auto start = Clock::now();
    planner::BoundedSearch bounded(sets);
    while (bounded.Step(1000000)) {
    }
    std::printf("bounded search: %.3f s, %llu sets weighed of %llu\n", SecondsSince(start),
                static_cast<unsigned long long>(bounded.Weighed()), static_cast<unsigned long long>(total));

    // Many more ranges than threads, taken in turn, so that the threads end together.
    start = Clock::now();
    const auto values = std::make_shared<const planner::SetValues>(*sets);
    const std::uint64_t ranges = std::uint64_t{threads} * 64;
    std::atomic<std::uint64_t> next{0};
    // Each thread writes only its own ranking and failure count, so neither needs a lock; they are
    // read after the joins.
    std::vector<planner::RankedSets> best(threads, planner::RankedSets(planner::SetSearch::Kept));
    std::vector<std::uint64_t> failed(threads, 0);
    std::vector<std::thread> running;
    for (unsigned t = 0; t < threads; ++t)
        running.emplace_back([&, t] {
            // fetch_add hands each range number to exactly one thread, and a thread ends at the
            // first number past the last range.
            for (std::uint64_t r; (r = next.fetch_add(1)) < ranges;) {
                // Dividing before multiplying keeps the products within total, and the last range
                // takes the remainder. For 88,979,703,435 sets and 960 ranges (15 threads), each
                // range holds 92,687,191 sets and the last one 75 more.
                planner::SetSearch search(sets, values, total / ranges * r, r + 1 == ranges ? total : total / ranges * (r + 1));
                search.Step(search.Total());
                failed[t] += search.Failed();
                // A set among the best overall is also among the best of its own range, so
                // offering only each range's best loses nothing.
                for (const planner::WeighedSet& set : search.Best())
                    best[t].Offer(sets->Space(), set);
                // One thread reports, to stderr, which keeps the results on stdout apart. The
                // number counts ranges handed out, some of which other threads may still be
                // weighing.
                if (t == 0)
                    std::fprintf(stderr, "\r%llu of %llu ranges, %.0f s", static_cast<unsigned long long>(std::min(r + 1, ranges)),
                                 static_cast<unsigned long long>(ranges), SecondsSince(start));
            }
        });
    for (std::thread& thread : running)
        thread.join();
    planner::RankedSets every(planner::SetSearch::Kept);
    std::uint64_t everyFailed = 0;
    for (unsigned t = 0; t < threads; ++t) {
        everyFailed += failed[t];
        for (const planner::WeighedSet& set : best[t].Sets())
            every.Offer(sets->Space(), set);
    }
    std::printf("\nevery set weighed: %.0f s on %u threads\n", SecondsSince(start), threads);

    // Figures are compared exactly, without a tolerance: both searches must arrive at the same
    // double for the same set.
    const auto same = [&](const planner::WeighedSet& x, const planner::WeighedSet& y) {
        return x.set == y.set && planner::ExpectedOf(x) == planner::ExpectedOf(y);
    };
    // Order counts as well as content, and with both ends given std::equal also fails on lists of
    // different length.
    const bool match = bounded.Failed() == everyFailed &&
                       std::equal(bounded.Best().begin(), bounded.Best().end(), every.Sets().begin(), every.Sets().end(), same);
    Print("bounded search", bounded.Best());
    Print("every set", every.Sets());
    std::printf("failed: %llu and %llu\n%s\n", static_cast<unsigned long long>(bounded.Failed()),
                static_cast<unsigned long long>(everyFailed), match ? "the same" : "DIFFERENT");
    // The exit status carries the verdict, so a script can run the check without reading its
    // output.
    return match ? 0 : 1;
}
