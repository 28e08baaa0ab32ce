/*
 * Runs a complete set search for the tests and picks out a set by its items' names, so that they
 * can compare results without stepping a search themselves.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "planner/outcome.hpp"
#include "planner/set_search.hpp"
#include "planner/set_texts.hpp"

// A list over A searched through, as a front end would after the window's "계산" of A.
struct Searched {
    std::shared_ptr<const planner::ItemSets> sets;
    planner::Outcome a;
    planner::SetSearch search;
};

inline Searched Search(planner::ItemList items, const planner::BuildTexts& a, calc::TFormatSettings settings = {})
{
    auto sets = std::make_shared<const planner::ItemSets>(std::move(items), a, settings);
    Searched searched{sets, planner::Calculate(a, settings), planner::SetSearch(sets)};
    // The largest possible budget lets one call finish the search.
    searched.search.Step(std::numeric_limits<std::uint64_t>::max());
    return searched;
}

// The set that wears exactly the items named.
inline planner::SetChoice SetWearing(const planner::ItemSets& sets, const std::vector<std::u16string>& names)
{
    const planner::SetSpace& space = sets.Space();
    // Used for its shape only: each slot is overwritten below, so a slot with none of the names
    // ends up wearing nothing, not its worn item.
    planner::SetChoice set = space.Worn();
    for (std::size_t s = 0; s < space.Slots().size(); ++s) {
        std::vector<std::size_t> items;
        for (std::size_t i = 0; i < sets.Items().size(); ++i)
            for (const std::u16string& name : names)
                if (sets.Items()[i].name == name && sets.Items()[i].slot == space.Slots()[s].name)
                    items.push_back(i);
        // value() throws if the named items cannot be worn together in this slot.
        set[s] = space.ChoiceOf(s, items).value();
    }
    return set;
}
