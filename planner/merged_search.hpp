#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "planner/part_report.hpp"
#include "planner/set_ranking.hpp"
#include "planner/set_texts.hpp"
#include "planner/set_weighing.hpp"

namespace planner {

// One search run as several parts (BoundedSearch's parts), put together from the last report of
// each: the best sets of all parts in rank order, and the counts summed, which are the whole
// search's once every part has finished.
class MergedSearch {
public:
    MergedSearch(std::shared_ptr<const ItemSets> sets, std::size_t parts);

    // Takes a part's report in place of its last. A report that cannot be one of this search's
    // (no such part, a set not of the list, more sets than are kept) is refused and changes nothing.
    bool Take(std::size_t part, const PartReport& report);

    // The best sets that wrote lbl29 of all the parts' reports, at most BoundedSearch::Kept.
    const std::vector<WeighedSet>& Best() const { return best_.Sets(); }
    // The tenth of those once there are ten: every part may prune below it.
    std::optional<double> Bar() const { return best_.LowestKept(); }

    std::uint64_t Total() const { return sets_->Space().Count().value_or(0); }
    bool TooMany() const { return !sets_->Space().Count(); }
    std::uint64_t Settled() const { return Sum(&PartReport::settled); }
    std::uint64_t Weighed() const { return Sum(&PartReport::weighed); }
    std::uint64_t Failed() const { return Sum(&PartReport::failed); }
    // Whether every set has been settled; stopped, when every part has ended and some part was
    // stopped before it finished.
    bool Finished() const;
    bool Stopped() const;

    const ItemSets& Sets() const { return *sets_; }

private:
    // A count summed over the parts' last reports.
    std::uint64_t Sum(std::uint64_t PartReport::*count) const;

    struct Part {
        PartReport report;
        std::vector<WeighedSet> best;
    };

    std::shared_ptr<const ItemSets> sets_;
    std::vector<Part> parts_;
    RankedSets best_;
};

}  // namespace planner
