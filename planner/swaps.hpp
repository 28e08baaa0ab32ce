#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "planner/items.hpp"
#include "planner/set_space.hpp"

namespace planner {

// One swap from the worn set: in a slot, the item that goes (none where the slot wore nothing)
// and the item that comes, as list positions.
struct Swap {
    std::size_t slot;
    std::optional<std::size_t> from;
    std::size_t to;
};

// The swaps that take the worn set to `set`, in the list order of the items they bring. Within a
// slot the items that go are paired, in list order, with the items that come.
std::vector<Swap> SwapsTo(const SetSpace& space, const SetChoice& set);

// The set after one more swap, which must be one of SwapsTo of the worn set to a set that the
// given one is on the way to.
SetChoice Swapped(const SetSpace& space, SetChoice set, const Swap& swap);

// What stands between the item that goes and the item that comes.
inline constexpr std::u16string_view SwapArrow = u" → ";

// "슬롯: 옛 장비 → 새 장비", "없음" where no item goes.
std::u16string SwapText(const ItemList& items, const SetSpace& space, const Swap& swap);

// Every swap to the set joined by ", "; "지금 착용한 조합" for the worn set itself.
std::u16string SwapsText(const ItemList& items, const SetSpace& space, const SetChoice& set);

}  // namespace planner
