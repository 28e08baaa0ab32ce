#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "calc/format_settings.hpp"
#include "planner/best_sets.hpp"
#include "planner/merged_search.hpp"
#include "planner/outcome.hpp"
#include "planner/part_report.hpp"
#include "planner/upgrade_order.hpp"

namespace planner {

// One search of every set of a list over A, as a front end runs it: in parts, each a bounded
// search of its own (on a worker or a thread, or a slice at a time beside the window), and what
// the best sets and the order of swaps to the best one show of the parts' reports at any point:
// the same best sets as weighing every one, once every part has finished. It calculates A itself,
// so that it needs nothing but the list, A's texts and the separator wherever it runs.
class ItemsSearch {
public:
    // A's texts are numbers, as they are whenever the window's calculation of them wrote lbl29.
    ItemsSearch(ItemList items, const BuildTexts& a, const calc::TFormatSettings& settings, std::size_t parts);

    // Takes a part's report in place of its last; false, changing nothing, for one it refuses.
    bool Take(std::size_t part, const PartReport& report) { return search_.Take(part, report); }
    bool Finished() const { return search_.Finished(); }
    // The tenth figure of the best so far: what every part may be told to prune below.
    std::optional<double> Bar() const { return search_.Bar(); }

    BestSets Best() const { return BestSetsOf(search_, a_); }

    // The swaps from the worn set to the best found so far, one at a time; none before one is.
    const std::vector<UpgradeStep>& Order();

    // Sets the parts settled so far, weighed or proven not to enter the best.
    std::uint64_t Settled() const { return search_.Settled(); }
    std::uint64_t Total() const { return search_.Total(); }

private:
    std::shared_ptr<const ItemSets> sets_;
    Outcome a_;
    MergedSearch search_;
    // The set the order leads to, worked out again only when a better one is found.
    std::optional<SetChoice> orderTo_;
    std::vector<UpgradeStep> order_;
};

}  // namespace planner
