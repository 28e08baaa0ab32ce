#include "planner/bounded_search.hpp"

#include <cstdint>
#include <limits>
#include <memory>
#include <random>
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

// A figure's text: the chance in tenths, the rest whole.
std::u16string Text(std::int64_t value, std::size_t field)
{
    std::string text = std::to_string(value / (field == 8 ? 10 : 1));
    if (field == 8) {
        text += '.';
        text += std::to_string(value % 10);
    }
    return {text.begin(), text.end()};
}

// A stash shaped as a late game's, small enough to weigh every set: four slots of seven items
// wearing one and a slot of six wearing two, each item two to four figures a late-game item gives,
// A the hero's own figures and the worn items'. Every field stays above zero, where the bound over
// each slot's own best choice applies.
std::shared_ptr<const planner::ItemSets> LateGameShaped(std::uint64_t seed)
{
    std::mt19937_64 random(seed);
    const auto between = [&](std::int64_t low, std::int64_t high) {
        return std::uniform_int_distribution<std::int64_t>(low, high)(random);
    };
    // The field, then its least and most: main stat, extra damage, the bonuses, the chance (in
    // tenths) and its bonus, as late_game_generator.cpp draws them.
    const std::int64_t ranges[][3] = {{2, 50, 400},  {3, 10, 80}, {4, 20, 120}, {6, 1, 15}, {7, 1, 15},
                                      {8, 5, 60},    {9, 5, 50},  {10, 1, 10},  {11, 1, 10}};
    std::array<std::int64_t, planner::InputCount> a = {1200, 1500, 8000, 300, 600, 1500, 80, 60, 450, 250, 30, 20};
    planner::ItemList items;
    for (int slot = 0; slot < 5; ++slot) {
        const std::u16string name(1, static_cast<char16_t>(u'a' + slot));
        const int count = slot == 4 ? 6 : 7;
        for (int k = 0; k < count; ++k) {
            planner::Item item{name + std::u16string(1, static_cast<char16_t>(u'0' + k)), name,
                               k < (slot == 4 ? 2 : 1) ? planner::ItemState::Worn : planner::ItemState::Candidate, {}};
            for (std::int64_t n = between(2, 4); n > 0;) {
                const auto& range = ranges[between(0, 8)];
                const auto i = static_cast<std::size_t>(range[0]);
                if (!item.gives[i].empty())
                    continue;
                const std::int64_t value = between(range[1], range[2]);
                item.gives[i] = Text(value, i);
                --n;
                if (k < (slot == 4 ? 2 : 1))
                    a[i] += value;
            }
            items.push_back(std::move(item));
        }
    }
    planner::BuildTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = Text(a[i], i);
    return std::make_shared<const planner::ItemSets>(std::move(items), std::move(texts), calc::TFormatSettings{});
}

TEST(BoundedSearch, FindsWhatWeighingEverySetFindsInLateGameStashes)
{
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE("stash " + std::to_string(seed));
        const auto sets = LateGameShaped(seed);
        const EverySet every = WeighEverySet(*sets);
        planner::BoundedSearch search(sets);
        search.Step(All);
        ASSERT_TRUE(search.Finished());
        EXPECT_EQ(search.Settled(), search.Total());
        EXPECT_EQ(Ranked(search.Best()), Ranked(every.best));
        // Near the leaves, each slot's own best choice leaves nearly every group unweighed.
        EXPECT_LT(search.Weighed(), search.Total() / 20) << search.Weighed() << " of " << search.Total();
    }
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
    const auto sets = LargerBoundedList();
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
