#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>

#include "planner/set_cursor.hpp"
#include "planner/set_ranking.hpp"
#include "planner/set_texts.hpp"

namespace planner {

// What a search has made of the sets it weighed: the best few that wrote lbl29 and how many did
// not. Only a set that can enter the best gets its result texts written.
class SetTally {
public:
    SetTally(const ItemSets& sets, std::size_t keep) : sets_(sets), best_(keep) {}

    // Weighs the cursor's set (a set at fault fails unweighed).
    void Weigh(SetCursor& cursor);

    // Sets that fail without being weighed: they hold an item at fault.
    void AddFailed(std::uint64_t count) { failed_ += count; }

    const RankedSets& Best() const { return best_; }
    std::uint64_t Failed() const { return failed_; }

private:
    const ItemSets& sets_;
    RankedSets best_;
    // The last kept set's figure once as many are kept as it keeps, held apart from it so that
    // the sets below it, nearly all of them, are passed over without looking into the best.
    double lowest_ = -std::numeric_limits<double>::infinity();
    std::uint64_t failed_ = 0;
};

}  // namespace planner
