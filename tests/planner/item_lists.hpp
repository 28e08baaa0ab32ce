#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "planner/items.hpp"

// An item that gives the figures named, every other one empty.
inline planner::Item MakeItem(std::u16string name, std::u16string slot, planner::ItemState state,
                              std::initializer_list<std::pair<calc::Field, std::u16string>> gives = {})
{
    planner::Item item{std::move(name), std::move(slot), state, {}};
    for (const auto& [field, text] : gives)
        item.gives[planner::InputIndex(field)] = text;
    return item;
}
