/*
 * Turns a count of decimal units into text with whole-number arithmetic throughout, so no digit is
 * rounded away.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

// The text a player's set would hold for units / 10^decimals: "-5.5", "0.05", "120".
inline std::u16string UnitsText(std::int64_t units, int decimals)
{
    const auto places = static_cast<std::size_t>(decimals);
    const std::string digits =
        std::to_string(units < 0 ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units));
    // At least one digit stands before the point: 5 at two places is padded to width 3 and gives
    // 0.05.
    const std::size_t width = std::max(digits.size(), places + 1);
    std::u16string text;
    if (units < 0) text.push_back(u'-');
    for (std::size_t i = 0; i < width; ++i) {
        if (i == width - places) text.push_back(u'.');
        const std::size_t fromEnd = width - i;
        text.push_back(fromEnd > digits.size() ? u'0' : static_cast<char16_t>(digits[digits.size() - fromEnd]));
    }
    return text;
}
