/*
 * Applies a chosen set to a copy of the item list, slot by slot, and pairs it with the set's field
 * texts, leaving the ItemSets itself unchanged.
 */
#include "planner/set_wearing.hpp"

#include <algorithm>

namespace planner {

std::optional<Wearing> Wear(const ItemSets& sets, const SetChoice& set)
{
    SetTexts texts = sets.TextsOf(set);
    if (texts.tooLong || texts.faulty)
        return std::nullopt;
    Wearing wearing{std::move(texts.texts), sets.Items()};
    const SetSpace& space = sets.Space();
    for (std::size_t s = 0; s < space.Slots().size(); ++s) {
        const Slot& slot = space.Slots()[s];
        const std::vector<std::size_t>& worn = slot.choices[set[s]];
        for (std::size_t item = 0; item < wearing.items.size(); ++item) {
            ItemState& state = wearing.items[item].state;
            // A slot left at its worn choice keeps its items' states; in a slot going from item 2
            // to item 5, 5 becomes Worn and 2 Candidate.
            if (wearing.items[item].slot != slot.name || set[s] == slot.wornChoice || state == ItemState::Fixed)
                continue;
            const bool wears = std::find(worn.begin(), worn.end(), item) != worn.end();
            if (wears)
                state = ItemState::Worn;
            else if (state == ItemState::Worn)
                state = ItemState::Candidate;
        }
    }
    return wearing;
}

}  // namespace planner
