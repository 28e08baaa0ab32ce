#pragma once

#include <cstddef>

namespace planner {

// Which share of a search's work a search takes: part `index` of `count`.
struct SearchPart {
    std::size_t index = 0;
    std::size_t count = 1;
};

}  // namespace planner
