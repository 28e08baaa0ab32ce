#pragma once

#include <string_view>

#include "layout/control.hpp"

namespace layout {

// The settings of the window itself.
struct WindowSettings {
    std::u16string_view caption;
    int clientWidth;
    int clientHeight;
    bool resizable;       // a single fixed frame when false
    bool maximizeBox;
    bool minimizeBox;
    bool desktopCenter;   // placed at the centre of all screens at first show
    Color color;
    Font font;            // the window font; the buttons use it
    int pixelsPerInch;    // the density the layout was made for
    int textHeight;       // the height of "0" in the window font at that density
};

}  // namespace layout
