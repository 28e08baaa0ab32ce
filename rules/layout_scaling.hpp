#pragma once

#include "rules/geometry.hpp"

namespace rules {

// value * numerator / denominator to the nearest integer, halves away from zero.
int MulDiv(int value, int numerator, int denominator);

// The window font's pixel height (negative, as the layout gives it) on a screen of `dpi`
// pixels per inch, for a layout made at `designDpi`.
int WindowFontHeight(int designHeight, int dpi, int designDpi);

// The factor the layout grows by: the measured height of "0" in the window font over the
// height it had when the layout was made. Nothing is scaled when the two are equal.
struct LayoutScale {
    int measured;
    int design;
    bool Scales() const { return measured != design; }
};

// A control's place and size: left and top are multiplied; width and height are what
// lies between the scaled edges, so neighbours that touched still touch.
Box ScaleBox(const Box& box, LayoutScale scale);

// A control's own font: its pixel height becomes whole points at `dpi`, those points are
// multiplied, and the result is a pixel height again.
int ScaleFontHeight(int height, int dpi, LayoutScale scale);

// The client area's width or height.
int ScaleLength(int length, LayoutScale scale);

}  // namespace rules
