#pragma once

#include <string>
#include <string_view>

// A stand-in for the system's lower-casing that lowers A to Z only, so a test sees exactly
// which characters a rule hands to it.
inline std::u16string AsciiLower(std::u16string_view text)
{
    std::u16string lower(text);
    for (char16_t& c : lower)
        if (c >= u'A' && c <= u'Z')
            c = static_cast<char16_t>(c - u'A' + u'a');
    return lower;
}
