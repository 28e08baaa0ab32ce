/*
 * Walks the sets of a list while keeping a running sum per field, so that a move costs only the
 * difference between two choices. Choose is the one place where a choice changes; MoveTo and Next
 * go through it, which keeps the sums, the fault count and the stale fields in step. Weigh then
 * refreshes the operands of stale fields and weighs them all. The SetValues is held by reference
 * and must outlive the cursor.
 */
#include "planner/set_cursor.hpp"

#include <bit>

namespace planner {

SetCursor::SetCursor(const SetValues& values)
    : values_(values), set_(values.Sets().Space().Slots().size(), 0), changedBy_(set_.size(), 0)
{
    for (std::size_t s = 0; s < set_.size(); ++s)
        faultyChoices_ += values_.Faulty(s, 0) ? 1 : 0;
    // Without units the sums and masks stay zero, so Choose only tracks choices and faults, and
    // Weigh works from texts.
    if (!values_.InUnits())
        return;
    const std::vector<Slot>& slots = values.Sets().Space().Slots();
    for (std::size_t i = 0; i < InputCount; ++i) {
        sums_[i] = values_.AUnits(i);
        for (std::size_t s = 0; s < set_.size(); ++s) {
            sums_[i] += values_.ChangeUnits(s, 0, i);
            for (std::size_t c = 0; c < slots[s].choices.size(); ++c)
                if (values_.ChangeUnits(s, c, i) != 0)
                    changedBy_[s] |= FieldMask{1} << i;
        }
    }
    // All fields start stale, so the first Weigh fills every operand reference.
    stale_ = (FieldMask{1} << InputCount) - 1;
}

void SetCursor::Choose(std::size_t slot, std::size_t choice)
{
    const std::size_t was = set_[slot];
    if (was == choice)
        return;
    faultyChoices_ -= values_.Faulty(slot, was) ? 1 : 0;
    faultyChoices_ += values_.Faulty(slot, choice) ? 1 : 0;
    set_[slot] = choice;
    // Clearing the lowest set bit each round visits just the fields this slot can change. Going
    // from a choice worth 30 units to one worth 50 adds 20 to the sum.
    for (FieldMask fields = changedBy_[slot]; fields != 0; fields &= fields - 1) {
        const auto i = static_cast<std::size_t>(std::countr_zero(fields));
        const std::int64_t step = values_.ChangeUnits(slot, choice, i) - values_.ChangeUnits(slot, was, i);
        sums_[i] += step;
        stale_ |= step != 0 ? FieldMask{1} << i : 0;
    }
}

void SetCursor::MoveTo(const SetChoice& set)
{
    for (std::size_t s = 0; s < set.size(); ++s)
        Choose(s, set[s]);
}

bool SetCursor::Next()
{
    const std::vector<Slot>& slots = values_.Sets().Space().Slots();
    for (std::size_t s = set_.size(); s-- > 0;) {
        const std::size_t next = set_[s] + 1;
        if (next < slots[s].choices.size()) {
            Choose(s, next);
            return true;
        }
        // This slot rolls over and the one before it advances: with 2 and 3 choices, {0, 2}
        // becomes {1, 0}, and {1, 2} returns to {0, 0} with false.
        Choose(s, 0);
    }
    return false;
}

Weighing SetCursor::Weigh()
{
    if (!values_.InUnits()) {
        const ItemSets& sets = values_.Sets();
        return planner::Weigh(OperandsOf(sets.TextsOf(Set()).texts, sets.Settings()));
    }
    for (; stale_ != 0; stale_ &= stale_ - 1) {
        const auto i = static_cast<std::size_t>(std::countr_zero(stale_));
        const FieldMask bit = FieldMask{1} << i;
        refs_[i] = values_.ConvertedOperandAt(i, sums_[i]);
        // Cleared first, because the field's previous sum may have needed its own conversion while
        // the new one is found ahead.
        own_ &= ~bit;
        if (!refs_[i]) {
            converted_[i] = values_.ConvertAt(i, sums_[i]);
            own_ |= bit;
        }
    }
    // Pointed at here and now, so that a cursor copied or moved points at its own.
    for (FieldMask fields = own_; fields != 0; fields &= fields - 1) {
        const auto i = static_cast<std::size_t>(std::countr_zero(fields));
        refs_[i] = &converted_[i];
    }
    return planner::Weigh(refs_);
}

}  // namespace planner
