/*
 * Compares a running calculator window with the layout table, and judges its painting by counting
 * pixels in screenshots. The text and placement checks ask the calculator object for its controls.
 * The pixel counters take areas that the helpers here work out from lbl30's measured box.
 * ScreenshotOncePainted combines the polling with the black count, and hands back a picture only
 * after both of its paint conditions hold.
 */
#include "window_checks.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "accessible_reading.hpp"
#include "layout/layout_table.hpp"
#include "process_windows.hpp"
#include "wait_until.hpp"

namespace e2e {

// A label that gives no text still takes up a slot, so the result lines up with `labels` index by
// index and a failed comparison shows which one is missing.
std::vector<std::wstring> LabelTexts(const Calculator& calculator, const std::vector<std::string_view>& labels)
{
    std::vector<std::wstring> texts;
    for (auto label : labels)
        texts.push_back(calculator.LabelText(label).value_or(L"(none)"));
    return texts;
}

std::vector<std::wstring> FieldTexts(const Calculator& calculator, const std::vector<std::string_view>& fields)
{
    std::vector<std::wstring> texts;
    for (auto field : fields)
        texts.push_back(calculator.FieldText(field).value_or(L"(none)"));
    return texts;
}

void ExpectControlsAtLayoutPlaces(const Calculator& calculator)
{
    for (const auto& control : layout::Controls) {
        if (control.kind != layout::Kind::Field && control.kind != layout::Kind::Button)
            continue;
        // Adds the control's name to each failure below, which would otherwise look the same for
        // every control in the loop.
        SCOPED_TRACE(std::string(control.name));
        HWND child = calculator.ControlAt(control.name);
        // A missing or misplaced child ends the whole check here, since the calls below need a
        // real window; later controls are then not compared.
        ASSERT_TRUE(child && GetParent(child) == calculator.Window());
        EXPECT_EQ(ClassOf(child), control.kind == layout::Kind::Field ? L"Edit" : L"Button");
        RECT r{};
        GetWindowRect(child, &r);
        // Treats the rectangle as two points and moves both from screen to client coordinates, the
        // system ClientBox answers in.
        MapWindowPoints(nullptr, calculator.Window(), reinterpret_cast<POINT*>(&r), 2);
        const rules::Box box = calculator.Places().ClientBox(control.name);
        EXPECT_EQ(r.left, box.left);
        EXPECT_EQ(r.top, box.top);
        EXPECT_EQ(r.right - r.left, box.width);
        if (control.kind == layout::Kind::Button) {
            EXPECT_EQ(r.bottom - r.top, box.height);
        }
    }
}

// Right and bottom edges are exclusive. The area must hold at least one pixel, as its size is the
// divisor; for a single pixel the answer is exactly 0 or 1.
double BlackShare(const ScreenPixels& screen, const RECT& area)
{
    int black = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            const Rgb pixel = screen.At(x, y);
            black += pixel.red == 0 && pixel.green == 0 && pixel.blue == 0;
        }
    return black / static_cast<double>((area.right - area.left) * (area.bottom - area.top));
}

int LimePixels(const ScreenPixels& screen, const RECT& area, const RECT& covered)
{
    int lime = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            const Rgb pixel = screen.At(x, y);
            const bool hidden = x >= covered.left && x < covered.right && y >= covered.top && y < covered.bottom;
            // Limits, not one exact colour: green 200 with red and blue at 40 counts, green 160
            // does not.
            lime += !hidden && pixel.green > 160 && pixel.red < 96 && pixel.blue < 96;
        }
    return lime;
}

namespace {

// lbl30's box as the window lays it out: its width follows its measured caption.
RECT ExplanationBox(const Calculator& calculator)
{
    const auto box = AccessibleBoxInWindowAt(calculator.Window(), calculator.Places().ScreenCentre("lbl30"));
    if (!box)
        throw std::runtime_error("no accessible object at lbl30");
    return *box;
}

}  // namespace

RECT TextFreeLabelArea(const Calculator& calculator)
{
    const RECT box = ExplanationBox(calculator);
    const int width = box.right - box.left;
    const int lineHeight = (box.bottom - box.top) / 3;
    // Takes the label as three lines high. A box from (100, 50) to (300, 110) has lines of 20
    // pixels and gives (220, 51) to (298, 69).
    return {box.left + width * 6 / 10, box.top + 1, box.right - 2, box.top + lineHeight - 1};
}

RECT PictureStripBelowLabel(const Calculator& calculator)
{
    const RECT box = ExplanationBox(calculator);
    const int lineHeight = (box.bottom - box.top) / 3;
    // The same box gives a strip from (100, 111) to (300, 130), starting one pixel below the
    // label.
    return {box.left, box.bottom + 1, box.right, box.bottom + lineHeight};
}

}  // namespace e2e

namespace e2e {

ScreenPixels ScreenshotOncePainted(const Screenshots& screenshots, const std::string& name,
                                   const Calculator& calculator)
{
    // A strip along the top of the client area: above every control, and inside the picture,
    // which keeps its own size at every pixel density.
    POINT corner{0, 0};
    ClientToScreen(calculator.Window(), &corner);
    const RECT pictureTop{corner.x, corner.y, corner.x + layout::ControlNamed("aimg1").width, corner.y + 16};
    ScreenPixels screen;
    // Each try takes a new screenshot into the outer `screen`, so the one returned is the very one
    // that passed.
    const bool painted = WaitUntil([&] {
        screen = screenshots.Take(name);
        // The last control made, a field, has its border drawn.
        const RECT lastField = calculator.Places().ScreenRect("edt12");
        const POINT border{lastField.left, (lastField.top + lastField.bottom) / 2};
        // The border test looks at one pixel, halfway down the field's left edge, so its share can
        // be compared with 0 exactly.
        return BlackShare(screen, pictureTop) < 0.05 &&
               BlackShare(screen, {border.x, border.y, border.x + 1, border.y + 1}) == 0;
    });
    if (!painted)
        throw std::runtime_error("the window's picture and last field were not painted: see " + name);
    return screen;
}

}  // namespace e2e
