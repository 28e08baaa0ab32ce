/*
 * Finds a bitmap resource, works out where its pixels begin and copies parts of it to a device
 * context. The constructor stores two pointers into the resource data, and the other methods only
 * read through them. A default-constructed picture has no data: its size is 0 by 0 and drawing it
 * does nothing.
 */
#include "win32/window/resource_picture.hpp"

#include <cstdlib>
#include <system_error>

namespace {

[[noreturn]] void ThrowLastError(const char* what)
{
    throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), what);
}

// A bitmap resource is a BITMAPINFO with its pixels right behind the colour table.
std::size_t ColorTableBytes(const BITMAPINFOHEADER& header)
{
    // Zero means a full table for depths up to 8 bits: 4 bits give 16 entries, or 64 bytes. Above
    // 8 bits there is none unless the header names a count.
    std::size_t colors = header.biClrUsed;
    if (colors == 0 && header.biBitCount <= 8)
        colors = std::size_t{1} << header.biBitCount;
    // The three colour masks, 12 bytes, follow the header only when it is the plain
    // BITMAPINFOHEADER; the larger headers hold them inside.
    const std::size_t masks = header.biCompression == BI_BITFIELDS && header.biSize == sizeof header ? 3 : 0;
    return colors * sizeof(RGBQUAD) + masks * sizeof(DWORD);
}

}  // namespace

ResourcePicture::ResourcePicture(HINSTANCE instance, const wchar_t* name)
{
    HRSRC found = FindResourceW(instance, name, RT_BITMAP);
    if (!found)
        ThrowLastError("FindResourceW");
    HGLOBAL loaded = LoadResource(instance, found);
    const auto* data = loaded ? static_cast<const BYTE*>(LockResource(loaded)) : nullptr;
    if (!data)
        ThrowLastError("LoadResource");
    // The pointers refer to the module's own memory, so nothing is freed here and the module must
    // stay loaded as long as the picture is used.
    info_ = reinterpret_cast<const BITMAPINFO*>(data);
    pixels_ = data + info_->bmiHeader.biSize + ColorTableBytes(info_->bmiHeader);
}

int ResourcePicture::Width() const
{
    return info_ ? info_->bmiHeader.biWidth : 0;
}

// A negative height marks a bitmap stored from the top down.
int ResourcePicture::Height() const
{
    return info_ ? std::abs(info_->bmiHeader.biHeight) : 0;
}

void ResourcePicture::Draw(HDC dc, const RECT& target, POINT from) const
{
    if (!info_)
        return;
    const int width = target.right - target.left;
    // For a bottom-up picture 200 rows high, a part of 30 rows starting at row 50 begins at source
    // row 200 - 50 - 30 = 120.
    const int height = target.bottom - target.top;
    // A bottom-up bitmap counts its source rows from the bottom edge.
    const int sourceY = info_->bmiHeader.biHeight > 0 ? Height() - from.y - height : from.y;
    SetDIBitsToDevice(dc, target.left, target.top, static_cast<DWORD>(width), static_cast<DWORD>(height), from.x,
                      sourceY, 0, static_cast<UINT>(Height()), pixels_, info_, DIB_RGB_COLORS);
}
