/*
 * Turns the state of a set search, finished or not, into the rows, texts and flags shown for its
 * best sets. Each public overload reduces its own search type to the same counts and flags, then
 * hands them to one shared function that builds the result.
 */
#include "planner/best_sets.hpp"

#include "planner/count_text.hpp"
#include "planner/item_texts.hpp"
#include "planner/message.hpp"
#include "planner/set_figures.hpp"
#include "planner/swaps.hpp"

namespace planner {

namespace {

// What either search reports, as its sets settled so far.
struct Progress {
    std::uint64_t settled;
    std::uint64_t total;
    std::uint64_t failed;
    bool tooMany;
    bool finished;
    bool stopped;
};

// The settled count is a parameter because SetSearch names it Weighed() and the other two searches
// Settled().
template <typename Search>
Progress ProgressOf(const Search& search, std::uint64_t settled)
{
    return {settled, search.Total(), search.Failed(), search.TooMany(), search.Finished(), search.Stopped()};
}

BestSets BestSetsOf(const ItemSets& sets, const std::vector<WeighedSet>& best, const Progress& search, const Outcome& a)
{
    BestSets shown;
    // The size is read before the row is added, so ranks run 1, 2, 3 and best must already be in
    // rank order.
    for (const WeighedSet& weighed : best)
        shown.sets.push_back({shown.sets.size() + 1, ShownResults(weighed.outcome),
                              RiseAgainst(weighed.outcome, a, sets.Settings().DecimalSeparator),
                              SwapsText(sets.Items(), sets.Space(), weighed.set), !weighed.tooLong, weighed.set});
    shown.failed = Filled(ItemText("sets-failed"), u"", CountText(search.failed));
    // The first case that holds wins; an empty list in an unfinished search sets no summary, as
    // sets may still come.
    if (search.tooMany)
        shown.summary = ItemText("sets-too-many");
    else if (shown.sets.empty() && search.finished)
        shown.summary = ItemText("sets-none");
    else if (!shown.sets.empty() && shown.sets.front().set == sets.Space().Worn() && search.finished)
        shown.summary = ItemText("worn-best");
    shown.progress = Filled(ItemText("search-progress"), CountText(search.settled), CountText(search.total));
    // A search that reached its end is not shown as stopped, even if its stop flag is set.
    shown.stopped = search.stopped && !search.finished;
    return shown;
}

}  // namespace

BestSets BestSetsOf(const SetSearch& search, const Outcome& a)
{
    return BestSetsOf(search.Sets(), search.Best(), ProgressOf(search, search.Weighed()), a);
}

BestSets BestSetsOf(const BoundedSearch& search, const Outcome& a)
{
    return BestSetsOf(search.Sets(), search.Best(), ProgressOf(search, search.Settled()), a);
}

BestSets BestSetsOf(const MergedSearch& search, const Outcome& a)
{
    return BestSetsOf(search.Sets(), search.Best(), ProgressOf(search, search.Settled()), a);
}

}  // namespace planner
