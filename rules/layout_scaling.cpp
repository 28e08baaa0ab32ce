/*
 * Scales lengths, boxes and font heights, with MulDiv doing the rounding for all of them.
 */
#include "rules/layout_scaling.hpp"

#include <cstdint>
#include <cstdlib>

namespace rules {

int MulDiv(int value, int numerator, int denominator)
{
    // The product of two ints fits 64 bits. The denominator must not be zero.
    const std::int64_t product = std::int64_t{value} * numerator;
    const std::int64_t half = std::llabs(denominator) / 2;
    const bool negative = (product < 0) != (denominator < 0);
    // Rounding works on magnitudes: -5 * 1 / 2 gives (5 + 1) / 2 = 3, then -3.
    const std::int64_t magnitude = (std::llabs(product) + half) / std::llabs(denominator);
    return static_cast<int>(negative ? -magnitude : magnitude);
}

int WindowFontHeight(int designHeight, int dpi, int designDpi)
{
    return MulDiv(designHeight, dpi, designDpi);
}

Box ScaleBox(const Box& box, LayoutScale scale)
{
    // At scale 3/2, left 3 and width 3 give edges 5 and 9, so width 4; scaling the width alone
    // would give 5.
    const int left = ScaleLength(box.left, scale);
    const int top = ScaleLength(box.top, scale);
    return {left, top, ScaleLength(box.left + box.width, scale) - left,
            ScaleLength(box.top + box.height, scale) - top};
}

int ScaleFontHeight(int height, int dpi, LayoutScale scale)
{
    constexpr int PointsPerInch = 72;
    // Height -16 at 96 dpi is 12 points; scaled by 5/4 that is 15 points, or -20 pixels.
    const int points = MulDiv(-height, PointsPerInch, dpi);
    return -MulDiv(MulDiv(points, scale.measured, scale.design), dpi, PointsPerInch);
}

int ScaleLength(int length, LayoutScale scale)
{
    return MulDiv(length, scale.measured, scale.design);
}

}  // namespace rules
