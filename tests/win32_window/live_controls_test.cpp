// The texts as the commands read and write them through the live controls.
#include <windows.h>

#include <gtest/gtest.h>

#include "win32/window/live_controls.hpp"

TEST(LiveControlsTest, ProgramWritesPassTheTypingLimitAndResultsGoToTheirLabels)
{
    std::array<HWND, 12> fields{};
    for (HWND& field : fields) {
        field = CreateWindowExW(0, L"EDIT", L"0", WS_POPUP, 0, 0, 50, 20, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
        // The limit holds for typing only; text set by the program may be longer, which the five
        // characters written to edt9 below rely on.
        SendMessageW(field, EM_LIMITTEXT, 2, 0);
    }
    // Stands in for the label's text. Both callbacks hold it by reference, so it must be declared
    // before the controls and outlive them.
    std::wstring written;
    LiveControls controls(
        fields, [&](calc::Field) { return written; },
        [&](calc::Field field, std::wstring text) {
            EXPECT_EQ(field, calc::Field::lbl29);
            written = std::move(text);
        },
        [](std::u16string_view) {});
    calc::FieldTexts& texts = controls.Texts();

    texts.SetText(calc::Field::edt9, u"12345");
    EXPECT_EQ(texts.Text(calc::Field::edt9), u"12345");
    texts.SetText(calc::Field::lbl29, u"987");
    EXPECT_EQ(texts.Text(calc::Field::lbl29), u"987");
    EXPECT_EQ(texts.Text(calc::Field::edt1), u"0");

    controls.SelectAll(calc::Field::edt9);
    // Neither expected value is 9, so a position that was never filled in would show.
    DWORD start = 9;
    DWORD end = 9;
    // The array counts from zero: edt9 is at index 8.
    SendMessageW(fields[8], EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 5u);
    for (HWND field : fields)
        DestroyWindow(field);
}
