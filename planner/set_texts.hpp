#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "calc/format_settings.hpp"
#include "planner/build_texts.hpp"
#include "planner/exact_decimal.hpp"
#include "planner/items.hpp"
#include "planner/set_space.hpp"

namespace planner {

// What a set puts into the window's twelve fields.
struct SetTexts {
    BuildTexts texts;
    bool tooLong = false;  // a text is longer than its field holds: weighed, but not for the window
    bool faulty = false;   // it holds an item at fault, or swaps one: it fails unweighed
};

// The sets of a list over A, the texts the window's last "계산" began with, the worn items'
// figures inside them. A set's text for a field is A's own where its items give in sum what the
// worn items give; otherwise the exact value of A's text minus what the worn items give plus what
// the set's give, written as a raised text is.
class ItemSets {
public:
    // A's texts are numbers, as they are whenever the window's last calculation wrote lbl29.
    ItemSets(ItemList items, BuildTexts a, calc::TFormatSettings settings);

    const ItemList& Items() const { return items_; }
    const BuildTexts& A() const { return a_; }
    const calc::TFormatSettings& Settings() const { return settings_; }
    const SetSpace& Space() const { return space_; }

    SetTexts TextsOf(const SetChoice& set) const;

    // What a slot's choice gives beyond what the slot's worn items give, field by field.
    struct Change {
        bool faulty = false;
        std::array<std::optional<ExactDecimal>, InputCount> more;  // none where it is the same
    };

    // A's exact value in a field, the worn items' figures inside it.
    const ExactDecimal& AValue(std::size_t field) const { return aValues_[field]; }
    const Change& ChangeOf(std::size_t slot, std::size_t choice) const { return changes_[slot][choice]; }

private:

    ItemList items_;
    BuildTexts a_;
    calc::TFormatSettings settings_;
    SetSpace space_;
    std::array<ExactDecimal, InputCount> aValues_;
    std::array<std::size_t, InputCount> limits_{};  // each field's length limit
    std::vector<std::vector<Change>> changes_;  // by slot, then by choice
};

}  // namespace planner
