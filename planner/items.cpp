/*
 * Converts between an item's state and its word through ItemStateTexts, where a word's index is
 * the enum's value.
 */
#include "planner/items.hpp"

namespace planner {

std::u16string_view TextOf(ItemState state)
{
    return ItemStateTexts[static_cast<std::size_t>(state)];
}

std::optional<ItemState> ItemStateNamed(std::u16string_view text)
{
    for (std::size_t i = 0; i < ItemStateTexts.size(); ++i)
        if (ItemStateTexts[i] == text)
            return static_cast<ItemState>(i);
    return std::nullopt;
}

}  // namespace planner
