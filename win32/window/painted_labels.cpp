/*
 * Keeps the labels a window draws itself and measures, paints and finds them. Labels are added
 * first and measured afterwards, and from then on SetText keeps an AutoSize box in step with its
 * text. The order of the list counts: Paint goes forwards, so later labels lie on top, and At
 * searches backwards to match.
 */
#include "win32/window/painted_labels.hpp"

#include <stdexcept>

#include "win32/wide.hpp"
#include "win32/window/colors.hpp"

namespace {

// Lines break only at the caption's own line breaks; tabs expand; '&' is a plain character.
constexpr UINT TextFormat = DT_EXPANDTABS | DT_NOPREFIX | DT_TOP;

// DT_CALCRECT only computes the size and draws nothing. A box at left 10, top 20 with a text of 50
// by 13 ends at right 60, bottom 33. The label's font must be selected first, as the size depends
// on it.
void MeasureLabel(HDC dc, PaintedLabel& label)
{
    const HGDIOBJ previous = SelectObject(dc, label.font);
    RECT measured{0, 0, 0, 0};
    DrawTextW(dc, label.text.c_str(), static_cast<int>(label.text.size()), &measured, TextFormat | DT_CALCRECT);
    SelectObject(dc, previous);
    label.box.right = label.box.left + (measured.right - measured.left);
    label.box.bottom = label.box.top + (measured.bottom - measured.top);
}

RECT Union(const RECT& a, const RECT& b)
{
    RECT both;
    UnionRect(&both, &a, &b);
    return both;
}

}  // namespace

// The label keeps the address of the control and the font handle, so both must outlive it.
void PaintedLabels::Add(const layout::Control& control, const RECT& box, HFONT font)
{
    labels_.push_back({&control, ToWide(control.caption), font, box});
}

void PaintedLabels::Measure(HDC dc)
{
    for (PaintedLabel& label : labels_)
        if (label.control->autoSize)
            MeasureLabel(dc, label);
}

RECT PaintedLabels::SetText(std::size_t index, std::wstring text)
{
    PaintedLabel& label = labels_.at(index);
    // Copied before measuring changes the box. If the text shrinks from 100 to 50 pixels, the old
    // box still has to be repainted, or the tail of the old text would stay visible.
    const RECT before = label.box;
    label.text = std::move(text);
    if (label.control->autoSize) {
        HDC screen = GetDC(nullptr);
        MeasureLabel(screen, label);
        ReleaseDC(nullptr, screen);
    }
    return Union(before, label.box);
}

void PaintedLabels::Paint(HDC dc, const RECT& dirty) const
{
    for (const PaintedLabel& label : labels_) {
        RECT visible;
        if (!IntersectRect(&visible, &label.box, &dirty))
            continue;
        // Restoring the saved state undoes the clipping, font and colours, so one label's settings
        // do not reach the next; without it the clip regions would narrow from label to label.
        const int saved = SaveDC(dc);
        // A text wider or taller than its box loses what lies outside; a centred one loses
        // the same on both sides.
        IntersectClipRect(dc, label.box.left, label.box.top, label.box.right, label.box.bottom);
        if (opaque_) {
            HBRUSH fill = CreateSolidBrush(ToColorRef(label.control->color));
            FillRect(dc, &label.box, fill);
            DeleteObject(fill);
        }
        SelectObject(dc, label.font);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, ToColorRef(label.control->font.color));
        // DrawTextW takes a rectangle it may change, so it gets a copy.
        RECT box = label.box;
        const UINT alignment = label.control->alignment == layout::Alignment::Center ? DT_CENTER : DT_LEFT;
        DrawTextW(dc, label.text.c_str(), static_cast<int>(label.text.size()), &box,
                  TextFormat | alignment | DT_NOCLIP);
        RestoreDC(dc, saved);
    }
}

std::size_t PaintedLabels::IndexOf(std::string_view name) const
{
    for (std::size_t i = 0; i < labels_.size(); ++i)
        if (labels_[i].control->name == name)
            return i;
    throw std::out_of_range("no label named " + std::string(name));
}

std::optional<std::size_t> PaintedLabels::At(POINT point) const
{
    // The index is tested before it is decremented, which lets an unsigned counter run down to 0:
    // three labels are tried as 2, 1, 0.
    for (std::size_t i = labels_.size(); i-- > 0;)
        if (PtInRect(&labels_[i].box, point))
            return i;
    return std::nullopt;
}
