#pragma once

#include <cstdint>
#include <vector>

#include "planner/bounded_search.hpp"
#include "planner/set_space.hpp"

namespace planner {

// What one part of a search has found so far, as it crosses to the one merging the parts: its
// best sets by their choices alone (the merge weighs them again) and its counts.
struct PartReport {
    std::vector<SetChoice> best;  // in rank order, at most BoundedSearch::Kept
    std::uint64_t settled = 0;
    std::uint64_t weighed = 0;
    std::uint64_t failed = 0;
    bool finished = false;
    bool stopped = false;

    friend bool operator==(const PartReport&, const PartReport&) = default;
};

PartReport ReportOf(const BoundedSearch& search);

}  // namespace planner
