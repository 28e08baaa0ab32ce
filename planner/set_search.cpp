/*
 * Steps a cursor through a range of set indices and hands each set to the tally. The counter and
 * the cursor advance together, so a search can pause between slices and resume at the same set.
 */
#include "planner/set_search.hpp"

#include <utility>

namespace planner {

// An uncountable list gets the empty range 0 to 0, so Step weighs nothing.
SetSearch::SetSearch(std::shared_ptr<const ItemSets> sets)
    : SetSearch(sets, 0, sets->Space().Count().value_or(0))
{
    tooMany_ = !sets_->Space().Count();
}

SetSearch::SetSearch(std::shared_ptr<const ItemSets> sets, std::uint64_t first, std::uint64_t last)
    : SetSearch(sets, std::make_shared<const SetValues>(*sets), first, last)
{
}

SetSearch::SetSearch(std::shared_ptr<const ItemSets> sets, std::shared_ptr<const SetValues> values,
                     std::uint64_t first, std::uint64_t last)
    : sets_(std::move(sets)), first_(first), last_(last), next_(first), values_(std::move(values)),
      cursor_(*values_), tally_(*sets_, Kept)
{
    cursor_.MoveTo(sets_->Space().At(first));
}

bool SetSearch::Step(std::uint64_t budget)
{
    for (; budget > 0 && next_ < last_ && !stopped_; --budget) {
        tally_.Weigh(cursor_);
        ++next_;
        // After the list's last set this wraps to the first, but next_ has then reached last_ and
        // the loop ends.
        cursor_.Next();
    }
    return next_ < last_ && !stopped_;
}

}  // namespace planner
