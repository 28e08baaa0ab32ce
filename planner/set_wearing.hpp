#pragma once

#include <optional>

#include "planner/build_texts.hpp"
#include "planner/items.hpp"
#include "planner/set_space.hpp"
#include "planner/set_texts.hpp"

namespace planner {

// What wearing a set changes: the texts for the window's fields, and the list with the set's
// items worn, the other worn items of the slots it changes back among the candidates and the
// fixed ones as they were.
struct Wearing {
    BuildTexts texts;
    ItemList items;
};

// None for a set whose texts the window's fields cannot hold, or that holds an item at fault.
std::optional<Wearing> Wear(const ItemSets& sets, const SetChoice& set);

}  // namespace planner
