#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// Turns fuzzer bytes into a UTF-16 text: a byte below 0xF0 is that code unit, so that seeds
// stay readable; the sixteen bytes above stand for code units that plain bytes cannot
// reach: lone surrogates, spaces and digits that only look like ours, and the like.
inline std::u16string FuzzText(const uint8_t* data, std::size_t size)
{
    static constexpr std::array<char16_t, 16> special = {
        0xD800, 0xDC00, 0xD83D, 0x00A0, 0x3000, 0xFF10, 0xFF11, 0xFF0E,
        0xFF0C, 0x2212, 0xFFFF, 0xFEFF, 0x066B, 0x0660, 0x2009, 0xFFFD,
    };
    std::u16string text;
    text.reserve(size);
    for (std::size_t i = 0; i < size; ++i)
        text += data[i] < 0xF0 ? static_cast<char16_t>(data[i]) : special[data[i] - 0xF0u];
    return text;
}
