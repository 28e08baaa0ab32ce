#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "planner/search_bound.hpp"
#include "planner/search_part.hpp"
#include "planner/set_ranking.hpp"
#include "planner/set_texts.hpp"
#include "planner/set_weighing.hpp"

namespace planner {

// The best sets of a list, the same in the same order as weighing every set gives, with the same
// count of failures, found while leaving unweighed each group of sets proven to rank below the
// tenth found so far. The groups are the sets sharing their first slots' choices, walked depth
// first, the group with the highest bound first; a group is left only where the bound proves that
// every set of it writes lbl29, no field but the chance can be negative in it, and its expected
// figure is below the tenth's (a tie is weighed). Small groups are weighed set by set. It runs in
// slices as SetSearch does, each slice on as many threads as it was given (one: the caller's own,
// no thread started); the answer does not depend on how many.
//
// A search may be one part of several, each run on its own (a worker of its own, say) over its
// share of the groups: the groups are split alike whatever part a search is (given the same
// count of threads to each part), and the parts' shares together hold every set once, so that the
// parts' best sets and counts merged give the whole search's. Each part prunes below the highest
// tenth figure it has been told of, as another part found it.
class BoundedSearch {
public:
    static constexpr std::size_t Kept = 10;
    using Bound = ExpectedBound (*)(const FieldRanges&);

    explicit BoundedSearch(std::shared_ptr<const ItemSets> sets, std::size_t threads = 1, Bound bound = BoundExpected,
                           SearchPart part = {});
    ~BoundedSearch();
    BoundedSearch(const BoundedSearch&) = delete;
    BoundedSearch& operator=(const BoundedSearch&) = delete;

    // Does about `budget` more work (a set weighed or a group bounded is one) on its threads;
    // whether any sets remain to be settled after.
    bool Step(std::uint64_t budget);

    // Ends the search where it stands; its best so far stay.
    void Stop() { stopped_ = true; }

    // A tenth figure another part found: ten sets reach it, so a set below it cannot enter the
    // best of all parts. Between steps only.
    void RaiseBar(double tenth);

    bool Stopped() const { return stopped_; }
    bool Finished() const;
    bool TooMany() const { return tooMany_; }

    std::uint64_t Total() const { return total_; }
    // Sets settled so far: weighed, or proven to fail or to rank below the tenth.
    std::uint64_t Settled() const { return settled_; }
    std::uint64_t Weighed() const { return weighed_; }  // of those, weighed one by one
    std::uint64_t Failed() const { return failed_; }    // settled sets that did not write lbl29

    // The best sets found so far that wrote lbl29, at most Kept, in rank order.
    const std::vector<WeighedSet>& Best() const { return best_.Sets(); }

    const ItemSets& Sets() const { return *sets_; }

private:
    struct Plan;
    struct Worker;

    void Gather();

    std::shared_ptr<const ItemSets> sets_;
    std::unique_ptr<const Plan> plan_;
    std::vector<std::unique_ptr<Worker>> workers_;
    std::atomic<std::size_t> nextGroup_{0};
    std::atomic<double> bar_;  // the highest tenth figure any thread has found: below it, nothing enters
    std::uint64_t total_ = 0;
    std::uint64_t settled_ = 0;
    std::uint64_t weighed_ = 0;
    std::uint64_t failed_ = 0;
    bool stopped_ = false;
    bool tooMany_ = false;
    RankedSets best_{Kept};
};

}  // namespace planner
