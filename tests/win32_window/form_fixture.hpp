#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "win32/window/tform1.hpp"

// A window of the calculator with services that record what reaches them, and the means to
// drive it as the message loop would.
class FormTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the window; textHeight 0 lets the screen measure "0" itself.
    void MakeForm(int textHeight = 0);
    void ShowForm();

    HWND Control(std::string_view name) const;
    // A control's place and size in the window's client area.
    RECT ClientBox(HWND control) const;
    std::wstring TextOf(HWND window) const;
    void SetText(std::string_view name, const wchar_t* text) const;
    // The selection's start and end.
    std::pair<DWORD, DWORD> Selection(HWND edit) const;

    // Delivers every pending message, each offered to PreTranslateMessage first.
    void Pump();
    // A key pressed and released on the focused control, with Shift held or not.
    void PressKey(UINT key, bool shift = false);

    rules::VisualStylesState look_{true, true, 6};
    std::vector<std::u16string> messages_;
    std::vector<std::exception_ptr> failures_;
    int quitCount_ = 0;
    WPARAM quitCode_ = 0;
    std::unique_ptr<TForm1> form_;
};

// The window's client area as it paints it, without the child controls, as 0x00RRGGBB.
class ClientPixels {
public:
    explicit ClientPixels(HWND window);
    COLORREF At(int x, int y) const;
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    int width_;
    int height_;
    std::vector<COLORREF> pixels_;
};

// The picture as the executable holds it.
class PicturePixels {
public:
    PicturePixels();
    COLORREF At(int x, int y) const;
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<COLORREF> pixels_;
};
