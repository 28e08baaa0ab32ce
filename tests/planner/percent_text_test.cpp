#include "planner/percent_text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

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
        {1234567.125, u"1234567.13"},
        {4503599627370495.5, u"4503599627370495.50"},  // the last doubles with a fraction
        {9007199254740993.0, u"9007199254740992.00"},  // the first without one
        {0.0078125, u"0.01"},
        {0.00390625, u"0.00"},
        {5e-324, u"0.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(planner::PointsText(c.rise, 1.0, u'.'), c.points) << c.rise;
}

// The rounding read off the double's every decimal digit, as printf writes them: slow, but
// plainly exact.
std::u16string PrintedHundredths(double value)
{
    static char exact[1500];  // up to 309 whole digits, the point, 1100 decimals
    std::snprintf(exact, sizeof exact, "%.1100f", value);
    const std::string digits(exact);
    const std::size_t point = digits.find('.');
    std::string kept = digits.substr(0, point) + digits.substr(point + 1, 2);
    if (digits[point + 3] >= '5') {
        std::size_t at = kept.size();
        while (at > 0 && kept[at - 1] == '9')
            kept[--at] = '0';
        if (at == 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[at - 1];
    }
    std::u16string out(kept.begin(), kept.end() - 2);
    out += u'.';
    out.append(kept.end() - 2, kept.end());
    return out;
}

TEST(PercentText, RoundsAsEveryDecimalDigitOfTheDoubleSays)
{
    std::mt19937_64 random(20261216);
    std::uniform_int_distribution<int> exponents(-12, 70);
    std::uniform_real_distribution<double> fractions(0.5, 1.0);
    for (int i = 0; i < 20000; ++i) {
        const double value = std::ldexp(fractions(random), exponents(random));
        EXPECT_EQ(planner::PointsText(value, 1.0, u'.'), PrintedHundredths(value)) << value;
    }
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

TEST(PercentText, WritesPointsOnlyAgainstAMainStatThatRaisesTheFigure)
{
    EXPECT_EQ(planner::PointsText(3, 2, u','), u"1,50");
    EXPECT_EQ(planner::PointsText(0, 2, u'.'), u"0.00");
    EXPECT_EQ(planner::PointsText(3, 0.0, u'.'), planner::NoFigure);
    EXPECT_EQ(planner::PointsText(3, -2, u'.'), planner::NoFigure);  // a main stat that lowers the figure
    EXPECT_EQ(planner::PointsText(3, std::nullopt, u'.'), planner::NoFigure);
}

}  // namespace
