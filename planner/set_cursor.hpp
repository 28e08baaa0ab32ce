#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "planner/cache_line.hpp"
#include "planner/field_operands.hpp"
#include "planner/set_space.hpp"
#include "planner/set_values.hpp"
#include "planner/weighing.hpp"

namespace planner {

// One set of a list at a time, its fields' sums in units kept up to date as its choices change,
// so that weighing the next set looks up only the operands of the fields that changed. Where the
// list's values are not held in units, it weighs the set from its texts.
class alignas(CacheLine) SetCursor {
public:
    // At the first set, every slot's first choice.
    explicit SetCursor(const SetValues& values);

    void Choose(std::size_t slot, std::size_t choice);
    void MoveTo(const SetChoice& set);
    // To the next set in index order (SetSpace::Advance), changing only the slots that change;
    // false, and at the first set, after the last.
    bool Next();

    SetChoice Set() const { return {set_.begin(), set_.end()}; }
    std::size_t Choice(std::size_t slot) const { return set_[slot]; }
    // It holds an item at fault, or swaps one: it fails unweighed.
    bool Faulty() const { return faultyChoices_ > 0; }

    // The set path's figures for the set, which is not at fault.
    Weighing Weigh();

private:
    // A bit for each field, edt1 the lowest.
    using FieldMask = std::uint32_t;

    const SetValues& values_;
    std::vector<std::size_t, CacheLineAllocator<std::size_t>> set_;  // written for every set
    std::vector<FieldMask> changedBy_;  // by slot, the fields some choice of it changes
    std::size_t faultyChoices_ = 0;
    std::array<std::int64_t, InputCount> sums_{};
    FieldMask stale_ = 0;          // the fields whose operands are to be looked up again
    FieldOperandRefs refs_{};      // each field's operand, in SetValues where converted ahead,
    FieldOperands converted_;      // else here, converted for this set: the fields of `own_`
    FieldMask own_ = 0;
};

}  // namespace planner
