#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace planner {

enum class KeptOrder {
    Age,     // newest first, as the list is read
    Figure,  // highest expected figure first, builds without one last, each group newest first
};

// The order to show kept builds in, as indices into `figures`: each build's expected figure
// (what lbl29 shows, before it is cut), given newest first, none where its calculation wrote none.
std::vector<std::size_t> KeptBuildOrder(std::span<const std::optional<double>> figures, KeptOrder order);

}  // namespace planner
