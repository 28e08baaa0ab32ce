// A bounded search split into parts, each run on its own as a worker of the page runs it, and
// merged from their reports: the same best sets in the same order and the same counts as the
// whole search, however many parts, whether or not the parts are told each other's tenth.
#include "planner/merged_search.hpp"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "planner/bounded_search.hpp"
#include "planner/part_report.hpp"
#include "tests/planner/bounded_lists.hpp"

namespace {

constexpr std::uint64_t All = std::numeric_limits<std::uint64_t>::max();

// What the parts are told of each other: nothing, the merged tenth after each round of slices
// (as the page relays it), or a tenth known before they start.
enum class Told { Nothing, Merged, Before };

// The parts of a search run a slice each in turn, each report merged as it comes.
std::unique_ptr<planner::MergedSearch> RunInParts(const std::shared_ptr<const planner::ItemSets>& sets, std::size_t count,
                                                  std::uint64_t slice, Told told, double before,
                                                  planner::BoundedSearch::Bound bound = planner::BoundExpected)
{
    auto merged = std::make_unique<planner::MergedSearch>(sets, count);
    std::vector<std::unique_ptr<planner::BoundedSearch>> parts;
    for (std::size_t k = 0; k < count; ++k) {
        parts.push_back(std::make_unique<planner::BoundedSearch>(sets, 1, bound, planner::SearchPart{k, count}));
        if (told == Told::Before)
            parts.back()->RaiseBar(before);
    }
    for (bool more = true; more;) {
        more = false;
        for (std::size_t k = 0; k < count; ++k) {
            more = parts[k]->Step(slice) || more;
            EXPECT_TRUE(merged->Take(k, planner::ReportOf(*parts[k])));
        }
        if (told == Told::Merged && merged->Bar())
            for (const auto& part : parts)
                part->RaiseBar(*merged->Bar());
    }
    return merged;
}

TEST(SearchParts, MergedGiveWhatTheWholeSearchGives)
{
    for (std::uint64_t seed = 1; seed <= 80 && !HasFailure(); ++seed) {
        const auto sets = BoundedList(seed);
        planner::BoundedSearch whole(sets);
        whole.Step(All);
        const double tenth = whole.Best().size() == planner::BoundedSearch::Kept
                                 ? *planner::ExpectedOf(whole.Best().back())
                                 : -std::numeric_limits<double>::infinity();
        for (const std::size_t count : {1u, 2u, 3u, 5u}) {
            for (const Told told : {Told::Nothing, Told::Merged, Told::Before}) {
                SCOPED_TRACE("list " + std::to_string(seed) + ", " + std::to_string(count) + " parts, told " +
                             std::to_string(static_cast<int>(told)));
                const auto merged = RunInParts(sets, count, 1 + seed % 40, told, tenth);
                EXPECT_TRUE(merged->Finished());
                EXPECT_FALSE(merged->Stopped());
                EXPECT_EQ(merged->Settled(), whole.Total());
                EXPECT_EQ(merged->Failed(), whole.Failed());
                EXPECT_EQ(Ranked(merged->Best()), Ranked(whole.Best()));
                if (told == Told::Merged && merged->Bar()) {
                    EXPECT_EQ(*merged->Bar(), tenth);
                }
            }
        }
    }
}

// With a bound that proves nothing, every set is weighed by exactly one part (but those holding
// an item at fault, which fail unweighed): as many as the whole search weighs.
planner::ExpectedBound NoBound(const planner::FieldRanges&)
{
    return {};
}

TEST(SearchParts, WeighEverySetOnceBetweenThem)
{
    for (std::uint64_t seed = 1; seed <= 20 && !HasFailure(); ++seed) {
        SCOPED_TRACE("list " + std::to_string(seed));
        const auto sets = BoundedList(seed);
        const EverySet every = WeighEverySet(*sets);
        planner::BoundedSearch whole(sets, 1, NoBound);
        whole.Step(All);
        for (const std::size_t count : {2u, 3u, 7u}) {
            const auto merged = RunInParts(sets, count, All, Told::Nothing, 0, NoBound);
            EXPECT_EQ(merged->Weighed(), whole.Weighed()) << count;
            EXPECT_EQ(merged->Settled(), merged->Total()) << count;
            EXPECT_EQ(merged->Failed(), every.failed) << count;
            EXPECT_EQ(Ranked(merged->Best()), Ranked(every.best)) << count;
        }
    }
}

// A list small enough to be one group is all part 0's: the merge is finished once that part has
// settled it, before the others have said anything, as the page shows it.
TEST(SearchParts, FinishedOnceEverySetIsSettled)
{
    std::uint64_t seed = 1;
    while (BoundedList(seed)->Space().Count() > 64u)
        ++seed;
    const auto sets = BoundedList(seed);
    planner::MergedSearch merged(sets, 3);
    planner::BoundedSearch first(sets, 1, planner::BoundExpected, {0, 3});
    ASSERT_TRUE(merged.Take(0, planner::ReportOf(first)));
    EXPECT_FALSE(merged.Finished());
    first.Step(All);
    ASSERT_TRUE(merged.Take(0, planner::ReportOf(first)));
    EXPECT_TRUE(merged.Finished());
    EXPECT_EQ(merged.Settled(), merged.Total());
    EXPECT_FALSE(merged.Stopped());
}

// A part run again from the start, as when the worker running it fails, replaces its reports:
// nothing it had found is counted twice.
TEST(SearchParts, APartRunAgainReplacesWhatItReported)
{
    const auto sets = LargerBoundedList();
    planner::BoundedSearch whole(sets);
    whole.Step(All);

    planner::MergedSearch merged(sets, 2);
    planner::BoundedSearch failing(sets, 1, planner::BoundExpected, {1, 2});
    failing.Step(5);
    ASSERT_TRUE(merged.Take(1, planner::ReportOf(failing)));
    EXPECT_FALSE(merged.Finished());
    for (std::size_t k = 0; k < 2; ++k) {
        planner::BoundedSearch part(sets, 1, planner::BoundExpected, {k, 2});
        part.Step(All);
        ASSERT_TRUE(merged.Take(k, planner::ReportOf(part)));
    }
    EXPECT_TRUE(merged.Finished());
    EXPECT_EQ(merged.Settled(), whole.Total());
    EXPECT_EQ(merged.Failed(), whole.Failed());
    EXPECT_EQ(Ranked(merged.Best()), Ranked(whole.Best()));
}

// The whole has stopped once a part was stopped and every other part has ended too; a report
// that cannot be of this search changes nothing.
TEST(SearchParts, RefuseReportsNotOfTheSearch)
{
    const auto sets = LargerBoundedList();
    planner::MergedSearch merged(sets, 2);
    planner::BoundedSearch part(sets, 1, planner::BoundExpected, {0, 2});
    part.Step(20);
    part.Stop();
    const planner::PartReport report = planner::ReportOf(part);
    ASSERT_FALSE(report.best.empty());
    ASSERT_TRUE(merged.Take(0, report));
    EXPECT_FALSE(merged.Stopped()) << "the other part still searches";
    EXPECT_FALSE(merged.Finished());
    const auto before = Ranked(merged.Best());
    const std::uint64_t settled = merged.Settled();

    planner::PartReport shorter = report;
    shorter.best.front().pop_back();
    planner::PartReport beyond = report;
    beyond.best.front().back() = sets->Space().Slots().back().choices.size();
    planner::PartReport tooMany = report;
    tooMany.best.resize(planner::BoundedSearch::Kept + 1, report.best.front());
    EXPECT_FALSE(merged.Take(2, report)) << "no such part";
    EXPECT_FALSE(merged.Take(1, shorter));
    EXPECT_FALSE(merged.Take(1, beyond));
    EXPECT_FALSE(merged.Take(1, tooMany));
    EXPECT_EQ(Ranked(merged.Best()), before);
    EXPECT_EQ(merged.Settled(), settled);

    planner::BoundedSearch other(sets, 1, planner::BoundExpected, {1, 2});
    other.Step(20);
    ASSERT_FALSE(other.Finished());
    ASSERT_TRUE(merged.Take(1, planner::ReportOf(other)));
    EXPECT_FALSE(merged.Stopped()) << "the other part still searches";
    while (other.Step(1000)) {
    }
    ASSERT_TRUE(merged.Take(1, planner::ReportOf(other)));
    EXPECT_TRUE(merged.Stopped()) << "one part stopped short, the other finished";
    EXPECT_FALSE(merged.Finished());
}

}  // namespace
