#include "planner/set_tally.hpp"

namespace planner {

void SetTally::Weigh(SetCursor& cursor)
{
    if (cursor.Faulty()) {
        ++failed_;
        return;
    }
    const Weighing weighing = cursor.Weigh();
    if (weighing.written < ResultCount) {
        ++failed_;
        return;
    }
    // Below the last kept it cannot rank among them; at its figure the ranking decides.
    if (weighing.figures[Expected] < lowest_)
        return;
    best_.Offer(sets_.Space(), WeighedOf(sets_, cursor.Set(), weighing));
    lowest_ = best_.LowestKept().value_or(lowest_);
}

}  // namespace planner
