#pragma once

#include <windows.h>

#include <vector>

// The window's fonts, one per height and weight, all Tahoma; they live as long as the window.
class WindowFonts {
public:
    WindowFonts() = default;
    WindowFonts(const WindowFonts&) = delete;
    WindowFonts& operator=(const WindowFonts&) = delete;
    ~WindowFonts();

    // height is a negative pixel count: the em height without internal leading.
    // Throws std::system_error when the system refuses the font.
    HFONT Get(int height, bool bold);

private:
    struct Entry {
        int height;
        bool bold;
        HFONT font;
    };
    std::vector<Entry> fonts_;
};
