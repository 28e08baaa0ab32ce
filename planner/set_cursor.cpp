#include "planner/set_cursor.hpp"

namespace planner {

SetCursor::SetCursor(const SetValues& values) : values_(values), set_(values.Sets().Space().Slots().size(), 0)
{
    if (!values_.InUnits()) {
        for (std::size_t s = 0; s < set_.size(); ++s)
            faultyChoices_ += values_.Faulty(s, 0) ? 1 : 0;
        return;
    }
    for (std::size_t i = 0; i < InputCount; ++i) {
        sums_[i] = values_.AUnits(i);
        for (std::size_t s = 0; s < set_.size(); ++s)
            sums_[i] += values_.ChangeUnits(s, 0, i);
        stale_[i] = true;
    }
    for (std::size_t s = 0; s < set_.size(); ++s)
        faultyChoices_ += values_.Faulty(s, 0) ? 1 : 0;
}

void SetCursor::Choose(std::size_t slot, std::size_t choice)
{
    const std::size_t was = set_[slot];
    if (was == choice)
        return;
    faultyChoices_ -= values_.Faulty(slot, was) ? 1 : 0;
    faultyChoices_ += values_.Faulty(slot, choice) ? 1 : 0;
    set_[slot] = choice;
    if (!values_.InUnits())
        return;
    for (std::size_t i = 0; i < InputCount; ++i) {
        const std::int64_t step = values_.ChangeUnits(slot, choice, i) - values_.ChangeUnits(slot, was, i);
        sums_[i] += step;
        stale_[i] = stale_[i] || step != 0;
    }
}

void SetCursor::MoveTo(const SetChoice& set)
{
    for (std::size_t s = 0; s < set.size(); ++s)
        Choose(s, set[s]);
}

Weighing SetCursor::Weigh()
{
    if (!values_.InUnits()) {
        const ItemSets& sets = values_.Sets();
        return planner::Weigh(OperandsOf(sets.TextsOf(set_).texts, sets.Settings()));
    }
    for (std::size_t i = 0; i < InputCount; ++i)
        if (stale_[i]) {
            operands_[i] = values_.OperandAt(i, sums_[i]);
            stale_[i] = false;
        }
    return planner::Weigh(operands_);
}

}  // namespace planner
