#pragma once

#include <string>
#include <vector>

#include "planner/outcome.hpp"
#include "planner/set_texts.hpp"
#include "planner/set_weighing.hpp"

namespace planner {

// What one candidate alone would do: the set that differs from the worn one by that item. In a
// slot that wears two, it goes in place of whichever worn item not fixed makes the higher figure
// (the earlier one on a tie); a candidate whose slot wears only fixed items has no row.
struct OneSwap {
    std::u16string item;      // the candidate's name
    std::u16string replaces;  // the name of the item it replaces, empty for none
    std::u16string expected;  // that set's lbl29, NoFigure where it was not written
    std::u16string rise;      // against A
    WeighedSet weighed;
};

// A row for each candidate, ranked as sets are; `a` is the window's last calculation.
std::vector<OneSwap> OneSwaps(const ItemSets& sets, const Outcome& a);

}  // namespace planner
