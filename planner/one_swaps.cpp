/*
 * Weighs each candidate alone in the worn set and ranks the outcomes. Within a slot, a candidate
 * is tried in place of each worn item that is not fixed, or simply added where nothing is worn,
 * and only its best try becomes a row. The rows are sorted once all slots are done, so candidates
 * of different slots share one ranking.
 */
#include "planner/one_swaps.hpp"

#include <algorithm>
#include <optional>

#include "planner/set_figures.hpp"
#include "planner/set_ranking.hpp"
#include "planner/swaps.hpp"

namespace planner {
std::vector<OneSwap> OneSwaps(const ItemSets& sets, const Outcome& a)
{
    const SetSpace& space = sets.Space();
    const ItemList& items = sets.Items();
    std::vector<OneSwap> rows;
    for (std::size_t s = 0; s < space.Slots().size(); ++s) {
        const Slot& slot = space.Slots()[s];
        for (std::size_t item = 0; item < items.size(); ++item) {
            if (items[item].slot != slot.name || items[item].state != ItemState::Candidate)
                continue;
            std::optional<WeighedSet> best;
            std::optional<std::size_t> replaced;
            const auto consider = [&](std::optional<std::size_t> from) {
                WeighedSet weighed = Weigh(sets, Swapped(space, space.Worn(), {s, from, item}));
                if (!best || MakesHigherFigure(weighed, *best)) {
                    best = std::move(weighed);
                    replaced = from;
                }
            };
            if (slot.worn.empty())
                consider(std::nullopt);
            for (const std::size_t worn : slot.worn)
                if (items[worn].state != ItemState::Fixed)
                    consider(worn);
            // Nothing was tried: the slot wears only fixed items.
            if (!best)
                continue;
            // Braced initializers run left to right, so the figure and the rise are read from best
            // before the last one moves it away.
            rows.push_back({items[item].name, replaced ? items[*replaced].name : u"",
                            ShownResults(best->outcome)[Expected],
                            RiseAgainst(best->outcome, a, sets.Settings().DecimalSeparator), *std::move(best)});
        }
    }
    std::sort(rows.begin(), rows.end(),
              [&](const OneSwap& x, const OneSwap& y) { return RanksBefore(space, x.weighed, y.weighed); });
    return rows;
}

}  // namespace planner
