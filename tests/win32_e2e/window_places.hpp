#pragma once

#include <windows.h>

#include <string_view>

#include "rules/geometry.hpp"
#include "rules/layout_scaling.hpp"

namespace e2e {

// The factor this screen scales the layout by, found as the window finds it: the window font
// at the screen's density, and the height of "0" measured in it.
rules::LayoutScale MeasuredLayoutScale();

// Where the layout table puts each control of a running calculator window, scaled by the
// screen's factor and moved onto the screen by the window's client origin.
class WindowPlaces {
public:
    WindowPlaces(HWND window, rules::LayoutScale scale) : window_(window), scale_(scale) {}

    // In client pixels.
    rules::Box ClientBox(std::string_view control) const;
    RECT ScreenRect(std::string_view control) const;
    POINT ScreenCentre(std::string_view control) const;

private:
    HWND window_;
    rules::LayoutScale scale_;
};

}  // namespace e2e
