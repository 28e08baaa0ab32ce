/*
 * Ties the merged search of a list's sets to the order of swaps leading to its best set, which
 * Order caches by the set it leads to.
 */
#include "planner/items_search.hpp"

#include <utility>

namespace planner {

// sets_ is declared before search_, so it exists when search_ takes it.
ItemsSearch::ItemsSearch(ItemList items, const BuildTexts& a, const calc::TFormatSettings& settings,
                         std::size_t parts)
    : sets_(std::make_shared<const ItemSets>(std::move(items), a, settings)),
      a_(Calculate(a, settings)),
      search_(sets_, parts)
{
}

const std::vector<UpgradeStep>& ItemsSearch::Order()
{
    const std::vector<WeighedSet>& best = search_.Best();
    if (best.empty()) {
        orderTo_.reset();
        order_.clear();
    } else if (orderTo_ != best.front().set) {
        orderTo_ = best.front().set;
        order_ = UpgradeOrder(*sets_, *orderTo_, a_);
    }
    return order_;
}

}  // namespace planner
