/*
 * Checks the integer arithmetic that fits fonts and control boxes to the screen. MulDiv's rounding
 * is tested first, then font heights that follow the density, then boxes and fonts scaled by the
 * ratio in a LayoutScale, such as 20 to 13.
 */
#include <gtest/gtest.h>

#include "rules/layout_scaling.hpp"

namespace {

TEST(MulDiv, RoundsHalvesAwayFromZero)
{
    struct Case {
        int value, numerator, denominator, expected;
    };
    const Case cases[] = {
        {-11, 144, 96, -17},   // -16.5
        {11, 144, 96, 17},
        {-11, 120, 96, -14},   // -13.75
        {5, 1, 2, 3},          // 2.5
        {-5, 1, 2, -3},
        {7, 1, 2, 4},          // 3.5
        {1, 1, 3, 0},
        {2, 1, 3, 1},
        {5, -1, 2, -3},        // a negative denominator
        {1000000000, 3, 4, 750000000},  // the product is formed in 64 bits
    };
    for (const Case& c : cases)
        EXPECT_EQ(rules::MulDiv(c.value, c.numerator, c.denominator), c.expected)
            << c.value << " * " << c.numerator << " / " << c.denominator;
}

TEST(WindowFontHeight, FollowsTheDensity)
{
    EXPECT_EQ(rules::WindowFontHeight(-11, 96, 96), -11);
    EXPECT_EQ(rules::WindowFontHeight(-11, 120, 96), -14);
    EXPECT_EQ(rules::WindowFontHeight(-11, 144, 96), -17);
    EXPECT_EQ(rules::WindowFontHeight(-11, 192, 96), -22);
}

TEST(LayoutScale, NothingScalesAtTheDesignHeight)
{
    // Any difference between the two heights counts, so a smaller one (12 against 13) scales as
    // well.
    EXPECT_FALSE((rules::LayoutScale{13, 13}.Scales()));
    EXPECT_TRUE((rules::LayoutScale{20, 13}.Scales()));
    EXPECT_TRUE((rules::LayoutScale{12, 13}.Scales()));
}

TEST(ScaleBox, EdgesScaleSoNeighboursStillMeet)
{
    const rules::LayoutScale scale{20, 13};
    struct Case {
        rules::Box box;
        rules::Box expected;
    };
    // Sizes are differences of rounded edges, not scaled on their own. For edt1 the top 21 becomes
    // 32 and the bottom 40 becomes 62, giving height 30, where 19 * 20 / 13 alone would round to
    // 29. Equal heights may therefore differ by a pixel: btn3 gets 39 and btn1 gets 38.
    const Case cases[] = {
        {{90, 21, 57, 19}, {138, 32, 88, 30}},       // edt1: right 147 -> 226, bottom 40 -> 62
        {{151, 409, 213, 25}, {232, 629, 328, 39}},  // btn3: right 364 -> 560, bottom 434 -> 668
        {{152, 440, 212, 25}, {234, 677, 326, 38}},  // btn1 keeps btn3's right edge 560
        {{0, 0, 758, 476}, {0, 0, 1166, 732}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rules::ScaleBox(c.box, scale), c.expected);
    EXPECT_EQ(rules::ScaleBox({554, 131, 78, 13}, {13, 13}), (rules::Box{554, 131, 78, 13}));
}

TEST(ScaleFontHeight, WholePointsAtTheScreensDensity)
{
    struct Case {
        int height, dpi;
        rules::LayoutScale scale;
        int expected;
    };
    // There are three roundings: pixels to whole points, points by the ratio, points back to
    // pixels. Dropping the intermediate ones changes results: -11 at 144 gives -18, but 11 * 20 /
    // 13 directly would round to 17.
    const Case cases[] = {
        {-11, 96, {13, 13}, -11},   // 8.25 -> 8 pt, back to 10.67 -> 11 px
        {-11, 144, {20, 13}, -18},  // 5.5 -> 6 pt; 9.23 -> 9 pt; 18 px
        {-21, 144, {20, 13}, -34},  // 10.5 -> 11 pt; 16.9 -> 17 pt; 34 px
        {-32, 96, {15, 13}, -37},   // 24 pt; 27.7 -> 28 pt; 37.3 -> 37 px
    };
    for (const Case& c : cases)
        EXPECT_EQ(rules::ScaleFontHeight(c.height, c.dpi, c.scale), c.expected) << c.height << " at " << c.dpi;
}

}  // namespace
