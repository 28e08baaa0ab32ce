/*
 * Checks two centring rules that return a window's top-left corner from an area, given as left,
 * top, width and height, and the window's size. They round differently, so their tables are not
 * interchangeable.
 */
#include <gtest/gtest.h>

#include "rules/desktop_center.hpp"

namespace {

struct CenterCase {
    const char* name;
    rules::Box area;
    int width;
    int height;
    rules::Point expected;
};

TEST(DesktopCenter, OuterFrameCentredWithFractionsDroppedAndKeptOnTheDesktop)
{
    // Area and window are halved separately: for 768 and 497 the top is 384 - 248 = 136, where
    // halving the difference would give 135.
    const CenterCase cases[] = {
        {"1280 by 1024, the window's frame under openbox", {0, 0, 1280, 1024}, 760, 497, {260, 264}},
        {"1366 by 768", {0, 0, 1366, 768}, 760, 497, {303, 136}},
        {"odd sizes: each halving drops its fraction", {0, 0, 1365, 767}, 761, 499, {302, 134}},
        {"two monitors side by side: across the seam", {0, 0, 3840, 1080}, 774, 515, {1533, 283}},
        {"a monitor left of the primary one", {-1920, 0, 3200, 1024}, 774, 515, {-707, 255}},
        {"larger than the desktop: held at its top-left", {0, 0, 640, 480}, 774, 515, {0, 0}},
        {"larger than a desktop with a negative origin", {-100, -50, 640, 480}, 774, 515, {-100, -50}},
    };
    for (const CenterCase& c : cases)
        EXPECT_EQ(rules::DesktopCenter(c.area, c.width, c.height), c.expected) << c.name;
}

TEST(WorkAreaCenter, CentresOnTheWorkArea)
{
    // Here the difference is halved once: 1920 + (1280 - 301) / 2 = 2409, where separate halves
    // would give 2410.
    const CenterCase cases[] = {
        {"below a top panel", {0, 30, 1280, 994}, 300, 120, {490, 467}},
        {"on a second monitor", {1920, 0, 1280, 1024}, 301, 121, {2409, 451}},
    };
    for (const CenterCase& c : cases)
        EXPECT_EQ(rules::WorkAreaCenter(c.area, c.width, c.height), c.expected) << c.name;
}

}  // namespace
