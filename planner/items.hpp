#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "planner/build_texts.hpp"

namespace planner {

// Where an item stands: worn now, worn now and in every set, in no set, or a candidate.
enum class ItemState { Candidate, Worn, Fixed, Excluded };

// What each state is called, in the enum's order; a candidate has no word.
inline constexpr std::array<std::u16string_view, 4> ItemStateTexts{u"", u"착용", u"고정", u"제외"};

std::u16string_view TextOf(ItemState state);
std::optional<ItemState> ItemStateNamed(std::u16string_view text);

// Whether the item is on the hero now, and so inside A's texts.
constexpr bool IsWornNow(ItemState state)
{
    return state == ItemState::Worn || state == ItemState::Fixed;
}

// One of the player's items: its name, its slot, its state and what it gives to each of the
// twelve figures, edt1 to edt12 in the fields' own numbering, an empty text meaning 0.
struct Item {
    std::u16string name;
    std::u16string slot;
    ItemState state = ItemState::Candidate;
    BuildTexts gives;
    friend bool operator==(const Item&, const Item&) = default;
};

// The player's items in the order the list shows them.
using ItemList = std::vector<Item>;

inline constexpr std::size_t LongestItemName = 40;
inline constexpr std::size_t LongestSlotName = 20;
inline constexpr std::size_t MostItems = 300;
inline constexpr std::size_t MostSlots = 20;
inline constexpr std::size_t MostWornInSlot = 2;

}  // namespace planner
