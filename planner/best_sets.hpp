#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "planner/build_texts.hpp"
#include "planner/bounded_search.hpp"
#include "planner/merged_search.hpp"
#include "planner/outcome.hpp"
#include "planner/set_search.hpp"

namespace planner {

// One of the best sets as the planner shows it.
struct BestSet {
    std::size_t rank;                                 // 1 for the best
    std::array<std::u16string, ResultCount> results;  // lbl17, lbl18, lbl21, lbl29
    std::u16string rise;                              // against A
    std::u16string swaps;                             // SwapsText
    bool wearable;                                    // its texts fit the window's fields
    SetChoice set;
};

// The best sets a search has found so far, with what is said of them: how many sets failed,
// that the worn set is best where it is (or that no set wrote lbl29), how far the search got,
// and whether it was stopped before the end.
struct BestSets {
    std::vector<BestSet> sets;
    std::u16string failed;
    std::u16string summary;
    std::u16string progress;
    bool stopped;
};

BestSets BestSetsOf(const SetSearch& search, const Outcome& a);
// The same of a bounded search, its progress the sets settled.
BestSets BestSetsOf(const BoundedSearch& search, const Outcome& a);
// The same of a search run in parts, its progress the sets the parts settled.
BestSets BestSetsOf(const MergedSearch& search, const Outcome& a);

}  // namespace planner
