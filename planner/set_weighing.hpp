#pragma once

#include <optional>

#include "planner/outcome.hpp"
#include "planner/set_space.hpp"
#include "planner/set_texts.hpp"
#include "planner/weighing.hpp"

namespace planner {

// One set and what the window's calculation over its texts came to.
struct WeighedSet {
    SetChoice set;
    Outcome outcome;       // nothing written for a set at fault
    bool tooLong = false;  // its texts do not fit the window's fields
};

// Weighs a set: the one place where a set's figures are worked out.
WeighedSet Weigh(const ItemSets& sets, SetChoice set);

// A set whose figures the set path has worked out already, with its result texts and messages.
WeighedSet WeighedOf(const ItemSets& sets, SetChoice set, const Weighing& weighing);

// The figure behind the set's lbl29 before it was cut; none where lbl29 was not written.
std::optional<double> ExpectedOf(const WeighedSet& weighed);

}  // namespace planner
