/*
 * Centres one rectangle in another with whole-pixel arithmetic.
 */
#include "rules/desktop_center.hpp"

#include <algorithm>

namespace rules {

Point DesktopCenter(const Box& desktop, int width, int height)
{
    // Halving each width separately matters: 100 and 51 give 50 - 25 = 25, where halving the
    // difference would give 24.
    const int left = desktop.left + desktop.width / 2 - width / 2;
    const int top = desktop.top + desktop.height / 2 - height / 2;
    return {std::max(left, desktop.left), std::max(top, desktop.top)};
}

Point WorkAreaCenter(const Box& workArea, int width, int height)
{
    // Nothing is clamped here: a dialog wider than the work area starts left of it.
    return {workArea.left + (workArea.width - width) / 2, workArea.top + (workArea.height - height) / 2};
}

}  // namespace rules
