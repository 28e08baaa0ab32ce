#include "planner/bounded_search.hpp"

#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "planner/best_sets.hpp"
#include "calc/extended.hpp"
#include "tests/planner/bounded_lists.hpp"
#include "tests/planner/closed_form_bound.hpp"

namespace {

constexpr std::uint64_t All = std::numeric_limits<std::uint64_t>::max();

TEST(BoundedSearch, FindsWhatWeighingEverySetFinds)
{
    std::uint64_t weighed = 0;
    std::uint64_t total = 0;
    for (std::uint64_t seed = 1; seed <= 1000 && !HasFailure(); ++seed) {
        SCOPED_TRACE("list " + std::to_string(seed));
        const auto sets = BoundedList(seed);
        const EverySet every = WeighEverySet(*sets);
        planner::BoundedSearch search(sets);
        // Slices of any size, down to one unit of work, give what one long run gives.
        const std::uint64_t slice = seed % 3 == 0 ? All : 1 + seed % 50;
        while (search.Step(slice))
            ASSERT_FALSE(search.Finished());
        ASSERT_TRUE(search.Finished());
        EXPECT_EQ(search.Settled(), search.Total());
        EXPECT_EQ(search.Total(), sets->Space().Count());
        EXPECT_EQ(search.Failed(), every.failed);
        EXPECT_EQ(Ranked(search.Best()), Ranked(every.best));
        for (std::size_t k = 0; k < search.Best().size() && k < every.best.size(); ++k) {
            for (std::size_t r = 0; r < planner::ResultCount; ++r)
                EXPECT_EQ(search.Best()[k].outcome.results[r]->text, every.best[k].outcome.results[r]->text);
            EXPECT_EQ(search.Best()[k].tooLong, every.best[k].tooLong);
        }
        weighed += search.Weighed();
        total += search.Total();
    }
    // The bound leaves many sets unweighed, or this shows little of it.
    EXPECT_LT(weighed, total / 4 * 3) << weighed << " of " << total;
}

// A bound that ignores rounding: the formula at the top of every range, rounded as if no step of
// the calculation rounded; where that overflows, the real bound's.
planner::ExpectedBound NaiveBound(const planner::FieldRanges& ranges)
{
    planner::ExpectedBound bound = planner::BoundExpected(ranges);
    if (const double upper = ClosedFormAtTheTop(ranges); upper < std::numeric_limits<double>::infinity())
        bound.upper = upper;
    return bound;
}

TEST(BoundedSearch, ListsCatchABoundThatIgnoresRounding)
{
    int wrong = 0;
    for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
        const auto sets = BoundedList(seed);
        planner::BoundedSearch naive(sets, 1, NaiveBound);
        naive.Step(All);
        planner::BoundedSearch proven(sets);  // as every set weighed gives, shown above
        proven.Step(All);
        if (Ranked(naive.Best()) != Ranked(proven.Best()))
            ++wrong;
    }
    EXPECT_GT(wrong, 0);
}

TEST(BoundedSearch, StopsWithTheBestSoFarAndSaysHowFarItGot)
{
    std::uint64_t seed = 1;
    while (BoundedList(seed)->Space().Count() < 1000u)
        ++seed;
    const auto sets = BoundedList(seed);
    planner::BoundedSearch search(sets);
    EXPECT_TRUE(search.Step(3));
    search.Stop();
    EXPECT_FALSE(search.Step(All));
    EXPECT_TRUE(search.Stopped());
    EXPECT_FALSE(search.Finished());
    EXPECT_LT(search.Settled(), search.Total());
    const planner::BestSets best = planner::BestSetsOf(search, planner::Calculate(sets->A(), {}));
    EXPECT_TRUE(best.stopped);
    EXPECT_EQ(best.summary, u"");
}

}  // namespace
