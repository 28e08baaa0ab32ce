#pragma once

#include "rules/geometry.hpp"

namespace rules {

// Where a window of outer size width by height goes to stand at the centre of `desktop`,
// the rectangle of all screens: each halving drops the fraction, and the window's top-left
// never lies left of or above the desktop's.
Point DesktopCenter(const Box& desktop, int width, int height);

// Where a dialog of outer size width by height goes to stand at the centre of a work area.
Point WorkAreaCenter(const Box& workArea, int width, int height);

}  // namespace rules
