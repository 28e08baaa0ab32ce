#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "planner/set_space.hpp"
#include "planner/set_weighing.hpp"

namespace planner {

// How many swaps a set is from the worn one: the items it wears that are not worn now.
std::size_t SwapCount(const SetSpace& space, const SetChoice& set);

// Whether the first set makes a higher figure than the second: a set that wrote lbl29 makes a
// higher one than a set that did not, and equal figures (−0 and 0 among them) are not higher.
bool MakesHigherFigure(const WeighedSet& a, const WeighedSet& b);

// The order sets are ranked in: first those that wrote lbl29, the higher expected figure first
// (−0 equal to 0); then the rest. Among equal figures, and among the rest, fewer swaps first,
// then the list positions of the items not worn now, ascending, compared as sequences, and last
// those of all the set's items, so that no two sets tie.
bool RanksBefore(const SetSpace& space, const WeighedSet& a, const WeighedSet& b);

// The best few of the sets offered, in rank order.
class RankedSets {
public:
    explicit RankedSets(std::size_t keep) : keep_(keep) {}

    // Takes the set if it ranks among the best kept so far.
    void Offer(const SetSpace& space, const WeighedSet& set);

    const std::vector<WeighedSet>& Sets() const { return sets_; }

    // Once as many are kept as it keeps, the last one's figure: a set below it is not taken.
    std::optional<double> LowestKept() const;

private:
    std::size_t keep_;
    std::vector<WeighedSet> sets_;
};

}  // namespace planner
