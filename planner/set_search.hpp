#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "planner/set_cursor.hpp"
#include "planner/set_ranking.hpp"
#include "planner/set_tally.hpp"
#include "planner/set_texts.hpp"
#include "planner/set_values.hpp"
#include "planner/set_weighing.hpp"

namespace planner {

// Weighs every set of a range of set indices, a slice at a time, keeping the best that wrote
// lbl29. A front end runs it in slices between its events, and stops it when it is superseded;
// a range lets several searches share one list.
class SetSearch {
public:
    static constexpr std::size_t Kept = 10;

    // Every set of the list; none at all where there are more than a count can hold.
    explicit SetSearch(std::shared_ptr<const ItemSets> sets);
    // The sets of indices first to last, last not included; last at most the list's count.
    SetSearch(std::shared_ptr<const ItemSets> sets, std::uint64_t first, std::uint64_t last);
    // The same, over values of that list converted once for every search that shares them.
    SetSearch(std::shared_ptr<const ItemSets> sets, std::shared_ptr<const SetValues> values, std::uint64_t first,
              std::uint64_t last);

    // Weighs up to `budget` more sets in index order; whether any remain to be weighed after.
    bool Step(std::uint64_t budget);

    // Ends the search where it stands; its best so far stay.
    void Stop() { stopped_ = true; }

    bool Stopped() const { return stopped_; }
    bool Finished() const { return next_ == last_; }
    bool TooMany() const { return tooMany_; }

    std::uint64_t Total() const { return last_ - first_; }
    std::uint64_t Weighed() const { return next_ - first_; }
    std::uint64_t Failed() const { return tally_.Failed(); }  // weighed sets that did not write lbl29

    // The best sets weighed so far that wrote lbl29, at most Kept, in rank order.
    const std::vector<WeighedSet>& Best() const { return tally_.Best().Sets(); }

    const ItemSets& Sets() const { return *sets_; }

private:
    std::shared_ptr<const ItemSets> sets_;
    std::uint64_t first_;
    std::uint64_t last_;
    std::uint64_t next_;
    std::shared_ptr<const SetValues> values_;
    SetCursor cursor_;  // at the set of index next_
    SetTally tally_;
    bool stopped_ = false;
    bool tooMany_ = false;
};

}  // namespace planner
