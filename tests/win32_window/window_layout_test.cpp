// The window as the layout table builds it: frame, client area, every field and button at its
// place with its font and limits, and the same grown by T / 13 when "0" measures otherwise.
#include "form_fixture.hpp"

#include "layout/layout_table.hpp"
#include "rules/layout_scaling.hpp"

namespace {

// Asks the control for its font and reads back the description. The structure starts zeroed, so a
// control that was given no font yields an empty face name and height 0 instead of stray values.
LOGFONTW FontOf(HWND control)
{
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font;
}

// The buffer holds 31 characters and the terminator, and a longer class name would be cut. If the
// call fails, the zeroed buffer gives an empty string.
std::wstring ClassOf(HWND control)
{
    wchar_t name[32]{};
    GetClassNameW(control, name, 32);
    return name;
}

// True only when every bit of the flag is set, so several flags can be required at once. For a
// combined flag, false means merely that one bit is missing, which is why the checks for absence
// pass single-bit flags.
bool Has(LONG_PTR style, LONG_PTR flag)
{
    return (style & flag) == flag;
}

}  // namespace

TEST_F(FormTest, FrameIsFixedWithMinimizeBoxAndClientAreaOfTheLayout)
{
    MakeForm();
    HWND window = form_->Handle();
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    const LONG_PTR extended = GetWindowLongPtrW(window, GWL_EXSTYLE);
    EXPECT_TRUE(Has(style, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX));
    EXPECT_FALSE(Has(style, WS_MAXIMIZEBOX));
    EXPECT_FALSE(Has(style, WS_THICKFRAME));
    // Building the window must not show it; ShowForm is left out here on purpose.
    EXPECT_FALSE(IsWindowVisible(window));
    // An unowned top-level window that is no tool window: it carries the taskbar entry.
    EXPECT_EQ(GetWindow(window, GW_OWNER), nullptr);
    EXPECT_EQ(GetParent(window), nullptr);
    EXPECT_FALSE(Has(extended, WS_EX_TOOLWINDOW));
    EXPECT_EQ(TextOf(window), L"Harnvel v3 - Pellum : Ostrin");
    RECT client;
    GetClientRect(window, &client);
    // A client rectangle starts at 0, 0, so right and bottom are the width and height.
    EXPECT_EQ(client.right, 758);
    EXPECT_EQ(client.bottom, 476);
}

TEST_F(FormTest, FieldsAndButtonsStandWhereTheTableSaysWithTheirFontsAndLimits)
{
    // No text height is given, so the table's numbers hold unscaled only where the screen measures
    // "0" as 13 high.
    MakeForm();
    for (const layout::Control& control : layout::Controls) {
        // Labels are painted by the window itself and have no handle to ask.
        if (control.kind != layout::Kind::Field && control.kind != layout::Kind::Button)
            continue;
        // Names the table entry in every failure reported from this pass of the loop.
        SCOPED_TRACE(std::string(control.name));
        HWND window = Control(control.name);
        ASSERT_NE(window, nullptr);
        const RECT box = ClientBox(window);
        EXPECT_EQ(box.left, control.left);
        EXPECT_EQ(box.top, control.top);
        EXPECT_EQ(box.right - box.left, control.width);
        EXPECT_EQ(box.bottom - box.top, control.height);
        EXPECT_EQ(TextOf(window), std::wstring(control.caption.begin(), control.caption.end()));
        const LOGFONTW font = FontOf(window);
        EXPECT_STREQ(font.lfFaceName, L"Tahoma");
        EXPECT_EQ(font.lfHeight, control.font.height);
        EXPECT_EQ(font.lfWeight, control.font.bold ? FW_BOLD : FW_NORMAL);
        EXPECT_EQ(font.lfCharSet, DEFAULT_CHARSET);
        const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
        EXPECT_EQ(Has(style, WS_TABSTOP), control.tabStop);
        if (control.kind == layout::Kind::Field) {
            EXPECT_EQ(ClassOf(window), L"Edit");
            EXPECT_TRUE(Has(style, ES_CENTER | ES_AUTOHSCROLL));
            // The plain border the edit control draws itself, no sunken edge.
            EXPECT_FALSE(Has(GetWindowLongPtrW(window, GWL_EXSTYLE), WS_EX_CLIENTEDGE));
            EXPECT_EQ(Has(style, ES_NUMBER), control.numbersOnly);
            EXPECT_EQ(SendMessageW(window, EM_GETLIMITTEXT, 0, 0), control.maxLength);
        } else {
            EXPECT_EQ(ClassOf(window), L"Button");
            EXPECT_EQ(style & BS_TYPEMASK, BS_PUSHBUTTON);
        }
    }
}

TEST_F(FormTest, TextHeightOtherThanThirteenScalesEveryControlFontAndTheClientArea)
{
    constexpr int Measured = 20;
    // The factor is 20 / 13, so the client area of 758 by 476 grows to about 1166 by 732.
    const rules::LayoutScale scale{Measured, 13};
    MakeForm(Measured);
    HWND window = form_->Handle();
    RECT client;
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, rules::ScaleLength(758, scale));
    EXPECT_EQ(client.bottom, rules::ScaleLength(476, scale));

    // One screen context serves the whole loop, first for the resolution and then for measuring
    // fonts, and is released after it.
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    for (const layout::Control& control : layout::Controls) {
        if (control.kind != layout::Kind::Field && control.kind != layout::Kind::Button)
            continue;
        SCOPED_TRACE(std::string(control.name));
        HWND child = Control(control.name);
        const rules::Box expected = rules::ScaleBox({control.left, control.top, control.width, control.height}, scale);
        const RECT box = ClientBox(child);
        EXPECT_EQ(box.left, expected.left);
        EXPECT_EQ(box.top, expected.top);
        EXPECT_EQ(box.right - box.left, expected.width);
        const LOGFONTW font = FontOf(child);
        if (control.kind == layout::Kind::Field) {
            EXPECT_EQ(font.lfHeight, rules::ScaleFontHeight(control.font.height, dpi, scale));
            // The field's height follows its font: full text height and six pixels.
            HFONT used = reinterpret_cast<HFONT>(SendMessageW(child, WM_GETFONT, 0, 0));
            // Text metrics describe the font selected into the context, so the field's font goes
            // in for the measurement. The former one is put back at once, so the context does not
            // keep hold of a font that belongs to the control.
            const HGDIOBJ previous = SelectObject(screen, used);
            TEXTMETRICW metrics{};
            GetTextMetricsW(screen, &metrics);
            SelectObject(screen, previous);
            // The scaled box height is not compared for a field, because the real font decides; a
            // text height of 24, for example, gives a field 30 high.
            EXPECT_EQ(box.bottom - box.top, metrics.tmHeight + 6);
        } else {
            // Buttons keep the window font.
            EXPECT_EQ(font.lfHeight, rules::WindowFontHeight(-11, dpi, 96));
            EXPECT_EQ(box.bottom - box.top, expected.height);
        }
    }
    ReleaseDC(nullptr, screen);
}

TEST_F(FormTest, PictureKeepsItsNaturalSizeWithBlackBeyondItWhenScaled)
{
    // Any height above 13 would do: the client area must outgrow the picture for its edge to be
    // seen.
    MakeForm(20);
    const PicturePixels picture;
    // The loops below read the picture up to column 757 in row 470, so a smaller one has to stop
    // the test here.
    ASSERT_EQ(picture.Width(), 758);
    ASSERT_EQ(picture.Height(), 476);
    const ClientPixels client(form_->Handle());
    // If the client area were no wider than the picture, the loop over the columns beyond it would
    // run zero times and pass without checking anything.
    ASSERT_GT(client.Width(), 758);
    ASSERT_GT(client.Height(), 476);
    // Row 470 crosses the picture's right edge where no label lies at this scale; the last
    // column of the client area lies beyond every label.
    constexpr int Row = 470;
    // Compares the last 58 columns of the picture one to one, which a stretched picture would
    // fail; from column 758 on, the row must be black.
    for (int x = 700; x < 758; ++x)
        EXPECT_EQ(client.At(x, Row), picture.At(x, Row)) << x;
    for (int x = 758; x < client.Width(); ++x)
        EXPECT_EQ(client.At(x, Row), 0u) << x;
    for (int y = 0; y < client.Height(); ++y)
        EXPECT_EQ(client.At(client.Width() - 1, y), 0u) << y;
}
