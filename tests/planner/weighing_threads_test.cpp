/*
 * Weighs the same sets first on one thread and then on four at once, and compares the two. The
 * sets are only read while the threads run.
 */
#include "planner/weighing.hpp"

#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/planner/random_sets.hpp"

namespace {

// Threads that weigh at once get what one thread gets, as no weighing shares any state.
TEST(Weighing, GivesTheSameOnManyThreadsAtOnce)
{
    RandomSets drawer(0x7417);
    std::vector<RandomSets::Set> sets;
    for (int i = 0; i < 4000; ++i)
        sets.push_back(drawer.Draw());
    std::vector<planner::Weighing> alone;
    for (const RandomSets::Set& set : sets)
        alone.push_back(planner::Weigh(set.operands));
    // Each thread has a vector of its own, sized beforehand, so the threads write to separate
    // elements and nothing is reallocated.
    std::vector<std::vector<planner::Weighing>> together(4, std::vector<planner::Weighing>(sets.size()));
    {
        // The end of this block joins the threads, so the results are complete before they are
        // compared.
        std::vector<std::jthread> threads;
        for (auto& results : together)
            threads.emplace_back([&] {
                // Repeating makes the threads overlap for longer; only the last round's results
                // are kept.
                for (int round = 0; round < 5; ++round)
                    for (std::size_t i = 0; i < sets.size(); ++i)
                        results[i] = planner::Weigh(sets[i].operands);
            });
    }
    for (const auto& results : together)
        for (std::size_t i = 0; i < sets.size(); ++i) {
            ASSERT_EQ(results[i].written, alone[i].written);
            ASSERT_EQ(results[i].failure, alone[i].failure);
            ASSERT_EQ(results[i].figures, alone[i].figures);
        }
}

}  // namespace
