#include "planner/kept_order.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

namespace {

using Order = std::vector<std::size_t>;

TEST(KeptOrder, OrdersByAgeOrByFigureWithFailedBuildsLast)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Given newest first.
    const std::vector<std::optional<double>> figures{10.0, std::nullopt, 30.0, 10.0, nan, -5.0, inf, std::nullopt};
    EXPECT_EQ(planner::KeptBuildOrder(figures, planner::KeptOrder::Age), (Order{0, 1, 2, 3, 4, 5, 6, 7}));
    // Highest first, equal figures newest first; no figure, or none that orders, last by age.
    EXPECT_EQ(planner::KeptBuildOrder(figures, planner::KeptOrder::Figure), (Order{6, 2, 0, 3, 5, 1, 4, 7}));
    EXPECT_TRUE(planner::KeptBuildOrder({}, planner::KeptOrder::Figure).empty());
}

}  // namespace
