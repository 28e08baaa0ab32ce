#pragma once

#include <windows.h>

#include "layout/control.hpp"

// A layout colour as GDI takes it; the system colours come from the system.
inline COLORREF ToColorRef(layout::Color color)
{
    if (color == layout::Color::clWindowText)
        return GetSysColor(COLOR_WINDOWTEXT);
    if (color == layout::Color::clBtnFace)
        return GetSysColor(COLOR_BTNFACE);
    const layout::Rgb rgb = layout::ToRgb(color);
    return RGB(rgb.red, rgb.green, rgb.blue);
}
