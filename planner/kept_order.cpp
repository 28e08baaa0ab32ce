#include "planner/kept_order.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace planner {

std::vector<std::size_t> KeptBuildOrder(std::span<const std::optional<double>> figures, KeptOrder order)
{
    std::vector<std::size_t> indices(figures.size());
    std::iota(indices.begin(), indices.end(), std::size_t{0});
    if (order == KeptOrder::Figure) {
        // A figure that is not a number orders nowhere: it goes with the failed builds.
        const auto ordered = [&](std::size_t i) { return figures[i] && !std::isnan(*figures[i]); };
        std::stable_sort(indices.begin(), indices.end(), [&](std::size_t a, std::size_t b) {
            if (ordered(a) != ordered(b))
                return ordered(a);
            return ordered(a) && *figures[a] > *figures[b];
        });
    }
    return indices;
}

}  // namespace planner
