/*
 * Expresses the difference between the worn set and another as single-item swaps, applies such a
 * swap to a set, and writes swaps as text. Items are positions in the list, and each slot's choice
 * is an ascending list of them, which the comparisons and the insertion rely on.
 */
#include "planner/swaps.hpp"

#include <algorithm>
#include <iterator>

#include "planner/item_texts.hpp"

namespace planner {

std::vector<Swap> SwapsTo(const SetSpace& space, const SetChoice& set)
{
    std::vector<Swap> swaps;
    for (std::size_t s = 0; s < space.Slots().size(); ++s) {
        const Slot& slot = space.Slots()[s];
        const std::vector<std::size_t>& now = slot.choices[slot.wornChoice];
        const std::vector<std::size_t>& then = slot.choices[set[s]];
        std::vector<std::size_t> going;
        std::vector<std::size_t> coming;
        std::set_difference(now.begin(), now.end(), then.begin(), then.end(), std::back_inserter(going));
        std::set_difference(then.begin(), then.end(), now.begin(), now.end(), std::back_inserter(coming));
        // Worn items 1, 4 against chosen 4, 7 leave 1 going and 7 coming, hence one swap from 1 to
        // 7. An item coming with no partner left gets an empty from.
        for (std::size_t i = 0; i < coming.size(); ++i)
            swaps.push_back({s, i < going.size() ? std::optional(going[i]) : std::nullopt, coming[i]});
    }
    std::sort(swaps.begin(), swaps.end(), [](const Swap& a, const Swap& b) { return a.to < b.to; });
    return swaps;
}

SetChoice Swapped(const SetSpace& space, SetChoice set, const Swap& swap)
{
    std::vector<std::size_t> items = space.Slots()[swap.slot].choices[set[swap.slot]];
    // swap.from must be in the set's current choice, since erasing at end() is undefined.
    if (swap.from)
        items.erase(std::find(items.begin(), items.end(), *swap.from));
    // Inserting in order keeps the list ascending for ChoiceOf: 1, 4 with the swap from 1 to 7
    // becomes 4, 7. The result must be one of the slot's choices, or value() throws.
    items.insert(std::upper_bound(items.begin(), items.end(), swap.to), swap.to);
    set[swap.slot] = space.ChoiceOf(swap.slot, items).value();
    return set;
}

std::u16string SwapText(const ItemList& items, const SetSpace& space, const Swap& swap)
{
    const std::u16string from = swap.from ? items[*swap.from].name : std::u16string(ItemText("no-item"));
    return space.Slots()[swap.slot].name + u": " + from + std::u16string(SwapArrow) + items[swap.to].name;
}

std::u16string SwapsText(const ItemList& items, const SetSpace& space, const SetChoice& set)
{
    const std::vector<Swap> swaps = SwapsTo(space, set);
    if (swaps.empty())
        return std::u16string(ItemText("worn-set"));
    std::u16string text;
    for (const Swap& swap : swaps) {
        if (!text.empty())
            text += u", ";
        text += SwapText(items, space, swap);
    }
    return text;
}

}  // namespace planner
