/*
 * Checks the search that weighs the sets of a list one by one against a plain
 * weigh-everything-and-sort reference. A search is built over a whole list or a range of it,
 * advanced by repeated Step calls until one returns false, and then read for its best sets and
 * counts. The tests vary the slice size, cut the list into two ranges and merge their results,
 * stop a search midway, and give it a list whose sets cannot be counted. Lists come from seeds, so
 * each test sees the same ones on every run.
 */
#include "planner/set_search.hpp"

#include <algorithm>
#include <limits>

#include <gtest/gtest.h>

#include "planner/best_sets.hpp"
#include "tests/planner/item_lists.hpp"
#include "tests/planner/random_items.hpp"

namespace {

// As a slice this is larger than any range can be, so a single Step runs the search to its end.
constexpr std::uint64_t All = std::numeric_limits<std::uint64_t>::max();

// Four slots of one to seven items, each wearing none, one or two, over random figures: from one
// set to a few thousand, some failing, some tied with others.
std::shared_ptr<const planner::ItemSets> RandomSets(std::uint64_t seed)
{
    RandomItems random(seed, u'.');
    RandomCase c = random.Case(4, 7);
    return std::make_shared<const planner::ItemSets>(std::move(c.items), std::move(c.a), calc::TFormatSettings{});
}

// Every set of the list, weighed and sorted by the ranking.
std::vector<planner::WeighedSet> AllRanked(const planner::ItemSets& sets)
{
    // Sets without an expected figure are left out, as they cannot be ranked. The cut to Kept
    // comes only after the full sort, which makes the result directly comparable with Best().
    std::vector<planner::WeighedSet> all;
    planner::SetChoice set = sets.Space().At(0);
    do {
        planner::WeighedSet weighed = planner::Weigh(sets, set);
        if (planner::ExpectedOf(weighed))
            all.push_back(std::move(weighed));
    } while (sets.Space().Advance(set));
    std::sort(all.begin(), all.end(), [&](const planner::WeighedSet& a, const planner::WeighedSet& b) {
        return planner::RanksBefore(sets.Space(), a, b);
    });
    if (all.size() > planner::SetSearch::Kept)
        all.resize(planner::SetSearch::Kept);
    return all;
}

// Reduces weighed sets to their choices, so comparisons cover which sets were kept and in what
// order, ties included, but not their figures.
std::vector<planner::SetChoice> Choices(const std::vector<planner::WeighedSet>& sets)
{
    std::vector<planner::SetChoice> choices;
    for (const planner::WeighedSet& set : sets)
        choices.push_back(set.set);
    return choices;
}

TEST(SetSearch, KeepsTheTenBestOfEverySetInSlicesOfAnySize)
{
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("list " + std::to_string(seed));
        const auto sets = RandomSets(seed);
        const std::vector<planner::SetChoice> expected = Choices(AllRanked(*sets));
        planner::SetSearch search(sets);
        const std::uint64_t slice = 1 + seed % 7;
        std::uint64_t weighed = 0;
        while (search.Step(slice)) {
            // The last slice may be shorter than asked, hence the cap at the total. With 420 sets
            // and slices of 5 the count must read 5, 10, 15 and so on, never past 420.
            weighed = std::min(weighed + slice, search.Total());
            ASSERT_EQ(search.Weighed(), weighed);
            ASSERT_FALSE(search.Finished());
        }
        EXPECT_TRUE(search.Finished());
        EXPECT_EQ(search.Weighed(), sets->Space().Count());
        EXPECT_EQ(Choices(search.Best()), expected);
    }
}

TEST(SetSearch, SplitIntoRangesFindsWhatTheWholeFinds)
{
    const auto sets = RandomSets(33);  // 2,520 sets
    const std::uint64_t count = sets->Space().Count().value();
    planner::SetSearch whole(sets);
    whole.Step(All);
    // The cuts 0 and count leave one side empty, and 1 and count - 1 leave it a single set. With
    // 2,520 sets, count / 3 splits them into 840 and 1,680.
    for (const std::uint64_t cut : {std::uint64_t{0}, std::uint64_t{1}, count / 3, count - 1, count}) {
        planner::SetSearch first(sets, 0, cut);
        planner::SetSearch second(sets, cut, count);
        first.Step(All);
        second.Step(All);
        EXPECT_EQ(first.Total() + second.Total(), count);
        EXPECT_EQ(first.Failed() + second.Failed(), whole.Failed());
        // Keeping Kept sets per range is enough: a set among the best of the whole is also among
        // the best of its own range, so the merge cannot miss it.
        planner::RankedSets merged(planner::SetSearch::Kept);
        for (const planner::SetSearch* part : {&first, &second})
            for (const planner::WeighedSet& set : part->Best())
                merged.Offer(sets->Space(), set);
        EXPECT_EQ(Choices(merged.Sets()), Choices(whole.Best())) << cut;
    }
}

TEST(SetSearch, StoppedKeepsTheBestSoFarAndSaysSo)
{
    const auto sets = RandomSets(4);  // 420 sets
    planner::SetSearch search(sets);
    EXPECT_TRUE(search.Step(5));
    search.Stop();
    // Once stopped, even an unlimited slice weighs nothing more, so the count stays at 5.
    EXPECT_FALSE(search.Step(All));
    EXPECT_EQ(search.Weighed(), 5u);
    EXPECT_TRUE(search.Stopped());
    EXPECT_FALSE(search.Finished());

    // A search over just the first five sets must agree with the stopped one, which shows that
    // stopping loses nothing already found.
    planner::SetSearch firstFive(sets, 0, 5);
    firstFive.Step(All);
    EXPECT_EQ(Choices(search.Best()), Choices(firstFive.Best()));

    const planner::BestSets best = planner::BestSetsOf(search, planner::Calculate(sets->A(), {}));
    EXPECT_TRUE(best.stopped);
    const std::string total = std::to_string(search.Total());
    EXPECT_EQ(best.progress, u"조합 " + std::u16string(total.begin(), total.end()) + u"개 중 5개를 따졌습니다.");
    EXPECT_EQ(best.summary, u"");  // nothing is said of the worn set before the end
}

TEST(SetSearch, WeighsNothingWhereTheSetsAreMoreThanACountHolds)
{
    // Twenty slots of fifteen rings wearing two: 105^20 sets, beyond 2^64.
    planner::ItemList items;
    // Two of each slot's fifteen rings are worn and the rest are candidates, so a slot has 15 * 14
    // / 2 = 105 ways to wear two.
    for (std::size_t s = 0; s < planner::MostSlots; ++s)
        for (std::size_t k = 0; k < 15; ++k) {
            const std::string name = std::to_string(s) + "-" + std::to_string(k);
            items.push_back(MakeItem(std::u16string(name.begin(), name.end()), std::u16string(1, static_cast<char16_t>(u'a' + s)),
                                     k < 2 ? planner::ItemState::Worn : planner::ItemState::Candidate));
        }
    const auto sets = std::make_shared<const planner::ItemSets>(items, planner::StartTexts(), calc::TFormatSettings{});
    EXPECT_FALSE(sets->Space().Count().has_value());
    // With no count there is no range to walk: the search reports TooMany, its first Step returns
    // false and its total stays 0.
    planner::SetSearch search(sets);
    EXPECT_TRUE(search.TooMany());
    EXPECT_FALSE(search.Step(All));
    EXPECT_EQ(search.Total(), 0u);
    EXPECT_EQ(planner::BestSetsOf(search, planner::Calculate(planner::StartTexts(), {})).summary,
              u"조합이 너무 많아 모두 따질 수 없습니다.");
}

}  // namespace
