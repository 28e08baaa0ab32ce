#include "planner/merged_search.hpp"

#include <algorithm>
#include <numeric>
#include <utility>

#include "planner/bounded_search.hpp"

namespace planner {

MergedSearch::MergedSearch(std::shared_ptr<const ItemSets> sets, std::size_t parts)
    : sets_(std::move(sets)), parts_(parts), best_(BoundedSearch::Kept)
{
}

bool MergedSearch::Take(std::size_t part, const PartReport& report)
{
    const std::vector<Slot>& slots = sets_->Space().Slots();
    const auto ofTheList = [&](const SetChoice& set) {
        if (set.size() != slots.size())
            return false;
        for (std::size_t s = 0; s < slots.size(); ++s)
            if (set[s] >= slots[s].choices.size())
                return false;
        return true;
    };
    if (part >= parts_.size() || report.best.size() > BoundedSearch::Kept ||
        !std::all_of(report.best.begin(), report.best.end(), ofTheList))
        return false;
    Part& taken = parts_[part];
    // Only sets new to the part are weighed again: a part's best change seldom between reports.
    std::vector<WeighedSet> best;
    for (const SetChoice& set : report.best) {
        const auto known = std::find_if(taken.best.begin(), taken.best.end(),
                                        [&](const WeighedSet& weighed) { return weighed.set == set; });
        best.push_back(known != taken.best.end() ? std::move(*known) : Weigh(*sets_, set));
    }
    taken.report = report;
    taken.best = std::move(best);
    best_ = RankedSets(BoundedSearch::Kept);
    for (const Part& each : parts_)
        for (const WeighedSet& set : each.best)
            if (ExpectedOf(set))
                best_.Offer(sets_->Space(), set);
    return true;
}

std::uint64_t MergedSearch::Sum(std::uint64_t PartReport::*count) const
{
    return std::accumulate(parts_.begin(), parts_.end(), std::uint64_t{0},
                           [count](std::uint64_t sum, const Part& part) { return sum + part.report.*count; });
}

bool MergedSearch::Finished() const
{
    // Every set settled is the whole answer, whether or not each part has said so yet: a part's
    // counts only grow, so none has anything left to add (a part with no groups may not have
    // reported at all).
    return TooMany() || Settled() == Total();
}

bool MergedSearch::Stopped() const
{
    // Not before the last part has ended: until then the search is still going on the others.
    const auto ended = [](const Part& part) { return part.report.finished || part.report.stopped; };
    return std::all_of(parts_.begin(), parts_.end(), ended) &&
           std::any_of(parts_.begin(), parts_.end(), [](const Part& part) { return part.report.stopped; });
}

}  // namespace planner
