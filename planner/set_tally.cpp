#include "planner/set_tally.hpp"

#include <optional>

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
    const std::optional<double> lowest = best_.LowestKept();
    if (lowest && weighing.figures[Expected] < *lowest)
        return;
    best_.Offer(sets_.Space(), WeighedOf(sets_, cursor.Set(), weighing));
}

}  // namespace planner
