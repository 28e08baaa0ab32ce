#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "calc/format_settings.hpp"
#include "planner/best_sets.hpp"
#include "planner/bounded_search.hpp"
#include "planner/outcome.hpp"
#include "planner/upgrade_order.hpp"

namespace planner {

// One search of every set of a list over A, as a front end runs it a slice at a time (beside its
// window, or between its events), and what the best sets and the order of swaps to the best one
// show of it at any point. It is the bounded search: the same best sets as weighing every one,
// with the groups proven to rank below the tenth settled unweighed. It calculates A itself, so that it needs nothing but the list, A's
// texts and the separator wherever it runs.
class ItemsSearch {
public:
    // A's texts are numbers, as they are whenever the window's calculation of them wrote lbl29.
    ItemsSearch(ItemList items, const BuildTexts& a, const calc::TFormatSettings& settings);

    // Does about `budget` more work (a set weighed or a group bounded); whether any sets remain.
    bool Step(std::uint64_t budget) { return search_.Step(budget); }
    void Stop() { search_.Stop(); }
    bool Finished() const { return search_.Finished(); }

    BestSets Best() const { return BestSetsOf(search_, a_); }

    // The swaps from the worn set to the best found so far, one at a time; none before one is.
    const std::vector<UpgradeStep>& Order();

    // Sets settled so far, weighed or proven not to enter the best.
    std::uint64_t Settled() const { return search_.Settled(); }
    std::uint64_t Total() const { return search_.Total(); }

private:
    std::shared_ptr<const ItemSets> sets_;
    Outcome a_;
    BoundedSearch search_;
    // The set the order leads to, worked out again only when a better one is found.
    std::optional<SetChoice> orderTo_;
    std::vector<UpgradeStep> order_;
};

}  // namespace planner
