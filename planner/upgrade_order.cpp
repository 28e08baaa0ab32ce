/*
 * Orders the swaps greedily: each round weighs every remaining swap on top of those already taken,
 * keeps the strongest and starts the next round from its set, so three swaps cost 3 + 2 + 1
 * weighings.
 */
#include "planner/upgrade_order.hpp"

#include <optional>

#include "planner/set_figures.hpp"
#include "planner/set_ranking.hpp"
#include "planner/set_weighing.hpp"
#include "planner/swaps.hpp"

namespace planner {

std::vector<UpgradeStep> UpgradeOrder(const ItemSets& sets, const SetChoice& best, const Outcome& a)
{
    const SetSpace& space = sets.Space();
    std::vector<Swap> remaining = SwapsTo(space, best);  // in the order of the items they bring
    SetChoice at = space.Worn();
    std::vector<UpgradeStep> steps;
    while (!remaining.empty()) {
        std::size_t chosen = 0;
        std::optional<WeighedSet> highest;
        for (std::size_t i = 0; i < remaining.size(); ++i) {
            WeighedSet next = Weigh(sets, Swapped(space, at, remaining[i]));
            if (!highest || MakesHigherFigure(next, *highest)) {
                highest = std::move(next);
                chosen = i;
            }
        }
        // `highest` holds a value here, since the round weighed at least one swap. The step is
        // recorded before the erase below, which moves later swaps to lower indexes.
        steps.push_back({SwapText(sets.Items(), space, remaining[chosen]), ShownResults(highest->outcome)[Expected],
                         RiseAgainst(highest->outcome, a, sets.Settings().DecimalSeparator)});
        at = highest->set;
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(chosen));
    }
    return steps;
}

}  // namespace planner
