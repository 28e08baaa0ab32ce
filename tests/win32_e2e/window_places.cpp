/*
 * Turns names from the layout table into pixel positions of a live window. ClientBox scales the
 * table's entry, ScreenRect shifts that by the window's client origin, and ScreenCentre halves the
 * result. The origin is asked for on every call, so a window that has moved is still located
 * correctly.
 */
#include "window_places.hpp"

#include <stdexcept>
#include <string>

#include "layout/layout_table.hpp"

namespace e2e {

rules::LayoutScale MeasuredLayoutScale()
{
    const auto& font = layout::Window.font;
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    const std::wstring face(font.face.begin(), font.face.end());
    HFONT windowFont = CreateFontW(rules::WindowFontHeight(font.height, dpi, layout::Window.pixelsPerInch), 0,
                                   0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                   OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                   DEFAULT_PITCH, face.c_str());
    HGDIOBJ previous = SelectObject(screen, windowFont);
    SIZE zero{};
    const bool measured = GetTextExtentPoint32W(screen, L"0", 1, &zero);
    // The font has to leave the device context before it is deleted, because GDI does not free a
    // selected font properly.
    SelectObject(screen, previous);
    DeleteObject(windowFont);
    ReleaseDC(nullptr, screen);
    // Checked only after the font and the screen context are given back, so that throwing leaks
    // neither.
    if (!measured)
        throw std::runtime_error("cannot measure the window font");
    return {static_cast<int>(zero.cy), layout::Window.textHeight};
}

rules::Box WindowPlaces::ClientBox(std::string_view control) const
{
    const auto& c = layout::ControlNamed(control);
    return rules::ScaleBox({c.left, c.top, c.width, c.height}, scale_);
}

RECT WindowPlaces::ScreenRect(std::string_view control) const
{
    const rules::Box box = ClientBox(control);
    POINT origin{0, 0};
    ClientToScreen(window_, &origin);
    return {origin.x + box.left, origin.y + box.top, origin.x + box.left + box.width,
            origin.y + box.top + box.height};
}

POINT WindowPlaces::ScreenCentre(std::string_view control) const
{
    const RECT r = ScreenRect(control);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

}  // namespace e2e
