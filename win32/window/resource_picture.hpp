#pragma once

#include <windows.h>

// A bitmap resource drawn straight from the executable's mapped image: no copy of its pixels is
// made, which at start would cost both the copying and as much memory again as the picture.
class ResourcePicture {
public:
    ResourcePicture() = default;
    // Throws std::system_error when the executable holds no such bitmap.
    ResourcePicture(HINSTANCE instance, const wchar_t* name);

    int Width() const;
    int Height() const;
    // Draws the part of the picture that starts at `from` (top-left origin) into `target`, one to one.
    void Draw(HDC dc, const RECT& target, POINT from) const;

private:
    const BITMAPINFO* info_ = nullptr;
    const void* pixels_ = nullptr;
};
