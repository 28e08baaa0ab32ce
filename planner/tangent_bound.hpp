#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "planner/build_texts.hpp"

namespace planner {

// Each field's values in whole units: the exact value is units · 10^exponent, exponent <= 0.
using Units = std::array<std::int64_t, InputCount>;
using UnitExponents = std::array<int, InputCount>;

// One slot still to choose: for each of its choices, what it adds to each field less the most any
// of its choices adds there, in the field's units (so never above 0). Each held exactly, below
// 2^53 in size.
struct SlotShortfalls {
    std::vector<std::array<double, InputCount>> choices;
};

// An upper end of the expected figure (the double behind lbl29) of every set of a group that
// writes lbl29, the group being every way of picking one choice in each free slot on top of the
// group's most: a set's units are `most` plus its choices' shortfalls. `least` holds every
// set's units from below. It assumes each field's text is read as the extended value nearest its
// exact value, and is +infinity where its proof does not hold (a field below 0, a damage sum,
// main stat or skill damage below 1, or a step that overflows). search_bound.md gives the proof.
double TangentUpper(const UnitExponents& exponents, const Units& least, const Units& most,
                    std::span<const SlotShortfalls> free);

}  // namespace planner
