/*
 * Orders weighed sets and keeps the best few in a short sorted list. RanksBefore compares figures
 * first and falls back on the items not worn now, which Unworn gathers. RankedSets uses that order
 * both to refuse a set and to place it, so its last element is the one to beat.
 */
#include "planner/set_ranking.hpp"

#include <algorithm>
#include <optional>

namespace planner {
namespace {

// The list positions of the set's items not worn now, ascending.
std::vector<std::size_t> Unworn(const SetSpace& space, const SetChoice& set)
{
    std::vector<std::size_t> unworn;
    for (std::size_t s = 0; s < space.Slots().size(); ++s) {
        const Slot& slot = space.Slots()[s];
        for (const std::size_t item : slot.choices[set[s]])
            if (std::find(slot.worn.begin(), slot.worn.end(), item) == slot.worn.end())
                unworn.push_back(item);
    }
    std::sort(unworn.begin(), unworn.end());
    return unworn;
}

}  // namespace

std::size_t SwapCount(const SetSpace& space, const SetChoice& set)
{
    return Unworn(space, set).size();
}

bool MakesHigherFigure(const WeighedSet& a, const WeighedSet& b)
{
    const std::optional<double> x = ExpectedOf(a);
    const std::optional<double> y = ExpectedOf(b);
    return x && (!y || *x > *y);
}

bool RanksBefore(const SetSpace& space, const WeighedSet& a, const WeighedSet& b)
{
    // Asking both ways finds a difference in either direction; if neither is higher, the figures
    // are equal or both are missing, and the swaps decide.
    if (MakesHigherFigure(a, b) || MakesHigherFigure(b, a))
        return MakesHigherFigure(a, b);
    const std::vector<std::size_t> p = Unworn(space, a.set);
    const std::vector<std::size_t> q = Unworn(space, b.set);
    if (p.size() != q.size())
        return p.size() < q.size();
    // Compared as sequences, {1, 5} comes before {2, 3}.
    if (p != q)
        return p < q;
    return space.ItemsOf(a.set) < space.ItemsOf(b.set);
}

void RankedSets::Offer(const SetSpace& space, const WeighedSet& set)
{
    // The zero test comes first because back() needs a kept set.
    if (keep_ == 0 || (sets_.size() == keep_ && !RanksBefore(space, set, sets_.back())))
        return;
    const auto at = std::upper_bound(sets_.begin(), sets_.end(), set, [&](const WeighedSet& x, const WeighedSet& y) {
        return RanksBefore(space, x, y);
    });
    sets_.insert(at, set);
    if (sets_.size() > keep_)
        sets_.pop_back();
}

std::optional<double> RankedSets::LowestKept() const
{
    // A full list can still give no value, when its last set did not write lbl29.
    if (keep_ == 0 || sets_.size() < keep_)
        return std::nullopt;
    return ExpectedOf(sets_.back());
}

}  // namespace planner
