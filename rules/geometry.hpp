#pragma once

namespace rules {

// A rectangle in pixels as left, top, width, height.
struct Box {
    int left;
    int top;
    int width;
    int height;
    friend constexpr bool operator==(const Box&, const Box&) = default;
};

struct Point {
    int x;
    int y;
    friend constexpr bool operator==(const Point&, const Point&) = default;
};

}  // namespace rules
