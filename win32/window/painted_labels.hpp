#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "layout/control.hpp"

// A label the window draws itself over the picture: text only, clipped to its box.
struct PaintedLabel {
    const layout::Control* control;
    std::wstring text;
    HFONT font;
    RECT box;
};

// The window's labels in creation order, which is their painting order.
class PaintedLabels {
public:
    // box and font as the (possibly scaled) layout gives them; the label measures in Measure.
    void Add(const layout::Control& control, const RECT& box, HFONT font);
    // Every AutoSize label takes the size of its text; its left and top stay.
    void Measure(HDC dc);
    // Sets a label's text; returns the area to repaint, old and new box together.
    RECT SetText(std::size_t index, std::wstring text);
    // Opaque labels fill their box with their own colour before the text.
    void SetOpaque(bool opaque) { opaque_ = opaque; }
    bool Opaque() const { return opaque_; }
    void Paint(HDC dc, const RECT& dirty) const;

    const std::vector<PaintedLabel>& All() const { return labels_; }
    // Throws std::out_of_range for a name no label has.
    std::size_t IndexOf(std::string_view name) const;
    // The label drawn topmost at a client point.
    std::optional<std::size_t> At(POINT point) const;

private:
    std::vector<PaintedLabel> labels_;
    bool opaque_ = false;
};
