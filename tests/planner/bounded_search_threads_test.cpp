/*
 * Runs the bounded search over 150 random lists with one, two and four threads and expects the
 * same ranked sets, figures and failure count from each.
 */
#include "planner/bounded_search.hpp"

#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "tests/planner/bounded_lists.hpp"

namespace {

// However many threads share the groups, and whichever finishes first, the answer is the same.
TEST(BoundedSearch, GivesTheSameOnOneTwoAndFourThreads)
{
    for (std::uint64_t seed = 1; seed <= 150 && !HasFailure(); ++seed) {
        SCOPED_TRACE("list " + std::to_string(seed));
        const auto sets = BoundedList(seed);
        planner::BoundedSearch one(sets, 1);
        one.Step(std::numeric_limits<std::uint64_t>::max());
        for (const std::size_t threads : {std::size_t{2}, std::size_t{4}}) {
            planner::BoundedSearch many(sets, threads);
            // By seed, 2 to 151 units a call, while the single-threaded search takes its whole run
            // in one Step; the loop ends when Step returns false.
            while (many.Step(1 + seed % 200)) {
            }
            EXPECT_EQ(Ranked(many.Best()), Ranked(one.Best())) << threads;
            EXPECT_EQ(many.Failed(), one.Failed()) << threads;
            EXPECT_EQ(many.Settled(), many.Total()) << threads;
        }
    }
}

}  // namespace
