#include "planner/percent_text.hpp"

#include <gtest/gtest.h>

namespace {

TEST(PercentText, RoundsTheDoublesExactValueHalfAwayFromZero)
{
    struct {
        double rise;
        std::u16string points;
    } const cases[] = {
        {1.125, u"1.13"},                // an exact tie goes away from zero
        {-1.125, u"−1.13"},
        {2.675, u"2.67"},                // the double lies below 2.675
        {0.005, u"0.01"},                // the double lies above 0.005
        {0.004999, u"0.00"},
        {9.995, u"9.99"},                // the double lies below 9.995
        {99.999, u"100.00"},             // the carry runs into a new digit
        {1e20, u"100000000000000000000.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(planner::PointsText(c.rise, 1.0, u'.'), c.points) << c.rise;
}

TEST(PercentText, WritesTheRiseWithItsSignsAndSeparator)
{
    EXPECT_EQ(planner::RiseText(101, 100, u'.'), u"+1.00%");
    EXPECT_EQ(planner::RiseText(99, 100, u','), u"−1,00%");
    EXPECT_EQ(planner::RiseText(100, 100, u'.'), u"0%");
    EXPECT_EQ(planner::RiseText(100.0001, 100, u'.'), u"+0.00%");  // not equal, so not "0%"
    EXPECT_EQ(planner::RiseText(5, 0, u'.'), planner::NoFigure);
    EXPECT_EQ(planner::RiseText(5, -1, u'.'), planner::NoFigure);
    EXPECT_EQ(planner::RiseText(1e300, 1e-300, u'.'), planner::NoFigure);  // beyond the doubles
}

TEST(PercentText, WritesPointsOnlyAgainstAMainStatThatRose)
{
    EXPECT_EQ(planner::PointsText(3, 2, u','), u"1,50");
    EXPECT_EQ(planner::PointsText(0, 2, u'.'), u"0.00");
    EXPECT_EQ(planner::PointsText(3, 0.0, u'.'), planner::NoFigure);
    EXPECT_EQ(planner::PointsText(3, std::nullopt, u'.'), planner::NoFigure);
}

}  // namespace
