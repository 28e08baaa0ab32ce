#pragma once

#include <string>
#include <vector>

#include "planner/outcome.hpp"
#include "planner/set_texts.hpp"

namespace planner {

// One step from the worn set towards a better one: the swap made, and what lbl29 shows after it
// with its rise against A.
struct UpgradeStep {
    std::u16string swap;
    std::u16string expected;
    std::u16string rise;
};

// The swaps from the worn set to `best`, one at a time: each time the remaining swap whose set
// makes the highest figure, the earlier item it brings on a tie.
std::vector<UpgradeStep> UpgradeOrder(const ItemSets& sets, const SetChoice& best, const Outcome& a);

}  // namespace planner
