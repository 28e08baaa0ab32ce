/*
 * Creates each Tahoma font on first request and returns the same handle for repeats, until the
 * destructor deletes them all.
 */
#include "win32/window/window_fonts.hpp"

#include <system_error>

WindowFonts::~WindowFonts()
{
    for (const Entry& entry : fonts_)
        DeleteObject(entry.font);
}

HFONT WindowFonts::Get(int height, bool bold)
{
    // Both values must match, so -11 regular and -11 bold become two entries.
    for (const Entry& entry : fonts_)
        if (entry.height == height && entry.bold == bold)
            return entry.font;
    HFONT font = CreateFontW(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                             L"Tahoma");
    if (!font)
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), "CreateFontW");
    // Stored only after the null check, so no later lookup can return a failed font.
    fonts_.push_back({height, bold, font});
    return font;
}
