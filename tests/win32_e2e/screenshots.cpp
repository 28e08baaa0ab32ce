/*
 * Asks for a picture of the display through files in a folder and decodes the BMP that comes back.
 * Take leaves a request, polls until it is gone and hands the image to ReadBmp, which turns rows
 * stored in either direction into one top-down list for At to index. A missing, short or
 * unsupported image ends in an exception.
 */
#include "screenshots.hpp"

#include <windows.h>

#include <cstring>
#include <fstream>
#include <stdexcept>

#include "wait_until.hpp"

namespace e2e {
namespace {

template <class T>
T ReadAt(const std::vector<char>& bytes, std::size_t offset)
{
    T value{};
    if (offset + sizeof value > bytes.size())
        throw std::runtime_error("screenshot file too short");
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// An uncompressed 24- or 32-bit BMP file.
ScreenPixels ReadBmp(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    const auto fileHeader = ReadAt<BITMAPFILEHEADER>(bytes, 0);
    const auto header = ReadAt<BITMAPINFOHEADER>(bytes, sizeof fileHeader);
    if (fileHeader.bfType != 0x4D42 || header.biCompression != BI_RGB ||
        (header.biBitCount != 24 && header.biBitCount != 32))
        throw std::runtime_error("screenshot is no plain BMP: " + file.string());
    ScreenPixels pixels;
    pixels.width = header.biWidth;
    pixels.height = header.biHeight < 0 ? -header.biHeight : header.biHeight;
    const std::size_t pixelBytes = header.biBitCount / 8u;
    // BMP rows are padded to a multiple of 4 bytes: 5 pixels of 3 bytes make 15, so the stride is
    // 16.
    const std::size_t stride = (static_cast<std::size_t>(pixels.width) * pixelBytes + 3) & ~std::size_t{3};
    for (int y = 0; y < pixels.height; ++y) {
        // A positive height means the bottom row is stored first: with height 3, y 0 reads row 2.
        const int row = header.biHeight < 0 ? y : pixels.height - 1 - y;
        const std::size_t start = fileHeader.bfOffBits + static_cast<std::size_t>(row) * stride;
        for (int x = 0; x < pixels.width; ++x) {
            const std::size_t at = start + static_cast<std::size_t>(x) * pixelBytes;
            // Each pixel is stored blue, green, red; a fourth byte is skipped.
            pixels.rows.push_back({ReadAt<std::uint8_t>(bytes, at + 2), ReadAt<std::uint8_t>(bytes, at + 1),
                                   ReadAt<std::uint8_t>(bytes, at)});
        }
    }
    return pixels;
}

}  // namespace

Rgb ScreenPixels::At(int x, int y) const
{
    return rows.at(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x));
}

ScreenPixels Screenshots::Take(const std::string& name) const
{
    const auto wanted = folder_ / (name + ".wanted");
    const auto image = folder_ / (name + ".bmp");
    // The old image goes before the request is made, so a picture from an earlier call cannot pass
    // for the answer.
    std::filesystem::remove(image);
    std::ofstream{wanted};
    // The runner removes the request once the image is complete.
    if (!WaitUntil([&] { return !std::filesystem::exists(wanted); }))
        throw std::runtime_error("no screenshot came for " + name);
    return ReadBmp(image);
}

}  // namespace e2e
