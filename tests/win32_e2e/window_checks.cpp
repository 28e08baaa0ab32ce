#include "window_checks.hpp"

#include <gtest/gtest.h>

#include "layout/layout_table.hpp"
#include "process_windows.hpp"

namespace e2e {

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
        SCOPED_TRACE(std::string(control.name));
        HWND child = calculator.ControlAt(control.name);
        ASSERT_TRUE(child && GetParent(child) == calculator.Window());
        EXPECT_EQ(ClassOf(child), control.kind == layout::Kind::Field ? L"Edit" : L"Button");
        RECT r{};
        GetWindowRect(child, &r);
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

RECT TextFreeLabelArea(const Calculator& calculator)
{
    const RECT box = calculator.Places().ScreenRect("lbl30");
    const int width = box.right - box.left;
    const int lineHeight = (box.bottom - box.top) / 3;
    return {box.left + width * 6 / 10, box.top + 1, box.left + width * 95 / 100, box.top + lineHeight - 1};
}

RECT PictureStripBelowLabel(const Calculator& calculator)
{
    const RECT box = calculator.Places().ScreenRect("lbl30");
    const int lineHeight = (box.bottom - box.top) / 3;
    return {box.left, box.bottom + 1, box.right, box.bottom + lineHeight};
}

}  // namespace e2e
