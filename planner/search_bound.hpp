#pragma once

#include <array>

#include "calc/extended.hpp"

namespace planner {

// The values ParseNumber can give one field over a group of sets: each lies in [lo, hi].
// Both ends are finite and lo <= hi.
struct FieldRange {
    calc::Extended lo;
    calc::Extended hi;
};

// One range for each input field, indexed as calc::Field: edt1 first, edt12 last.
using FieldRanges = std::array<FieldRange, 12>;

// What the bound proves about a group of sets. search_bound.md gives the proof.
struct ExpectedBound {
    // Every set of the group whose calculation writes lbl29 has its expected figure (the double
    // behind lbl29) in [lower, upper]. Infinite where a step may overflow.
    double lower;
    double upper;
    // Every set of the group writes lbl29: no step overflows and every figure lies in the
    // signed 64-bit range. Where false, some sets may fail, and which ones is found set by set.
    bool everySetWrites;
    // A field other than the critical chance (which the clamp holds in 0..100) can be negative
    // over the group. The bounds still hold; the order of the sets within may not follow the
    // fields, so a search weighs such a group set by set.
    bool negativeField;
};

// Interval arithmetic over the calculation's steps, each operation and each assignment to a
// figure rounded outward, so that the range of every step contains every result the
// calculation rounds to, whatever the set.
ExpectedBound BoundExpected(const FieldRanges& ranges);

}  // namespace planner
