#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "planner/items.hpp"

namespace planner {

// One slot of the list and the ways a set may wear it. A slot with items worn or fixed wears as
// many as it wears now, the fixed ones always; a slot with none wears at most one. Items set
// aside are never worn.
struct Slot {
    std::u16string name;
    std::vector<std::size_t> worn;                  // list positions of the items worn now
    std::vector<std::vector<std::size_t>> choices;  // each a combination of list positions
    std::size_t wornChoice = 0;                     // the choice that is worn now
};

// A set: the index of its choice in each slot, in the order of the slots.
using SetChoice = std::vector<std::size_t>;

// Every set a list allows, in an order that can be walked a part at a time: the index of a set
// has one digit per slot, the first slot's the most significant, each slot's choices in the order
// its items stand in the list (nothing before any item where a slot may wear nothing). Slots are
// in the order the list first names them; positions in every vector are ascending.
class SetSpace {
public:
    explicit SetSpace(const ItemList& items);

    const std::vector<Slot>& Slots() const { return slots_; }

    // How many sets there are; none when that is beyond 2^64 − 1.
    std::optional<std::uint64_t> Count() const { return count_; }

    SetChoice Worn() const;

    // The set of an index below Count().
    SetChoice At(std::uint64_t index) const;

    // Moves a set to the next one in index order; false, and the first set, after the last.
    bool Advance(SetChoice& set) const;

    // The items the set wears, list positions ascending.
    std::vector<std::size_t> ItemsOf(const SetChoice& set) const;

    // The index of the choice that wears exactly these items in the slot; none when no set may.
    std::optional<std::size_t> ChoiceOf(std::size_t slot, const std::vector<std::size_t>& items) const;

private:
    std::vector<Slot> slots_;
    std::optional<std::uint64_t> count_;
};

}  // namespace planner
