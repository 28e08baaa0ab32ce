#pragma once

// The characters a window draws, gathered from its texts and printed as UTF-8 for the
// build-time tools that cut a font down to them.
#include <cstddef>
#include <cstdio>
#include <set>
#include <string_view>

namespace fonts {

using CharacterSet = std::set<char32_t>;

// Adds the characters of a text: a surrogate pair is one character; line breaks draw nothing.
inline void Collect(CharacterSet& characters, std::u16string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size())
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        if (c != u'\r' && c != u'\n')
            characters.insert(c);
    }
}

inline void PutUtf8(char32_t c)
{
    if (c < 0x80) {
        std::putchar(static_cast<int>(c));
    } else if (c < 0x800) {
        std::putchar(static_cast<int>(0xC0 | (c >> 6)));
        std::putchar(static_cast<int>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        std::putchar(static_cast<int>(0xE0 | (c >> 12)));
        std::putchar(static_cast<int>(0x80 | ((c >> 6) & 0x3F)));
        std::putchar(static_cast<int>(0x80 | (c & 0x3F)));
    } else {
        std::putchar(static_cast<int>(0xF0 | (c >> 18)));
        std::putchar(static_cast<int>(0x80 | ((c >> 12) & 0x3F)));
        std::putchar(static_cast<int>(0x80 | ((c >> 6) & 0x3F)));
        std::putchar(static_cast<int>(0x80 | (c & 0x3F)));
    }
}

// Prints the set on one line.
inline void Print(const CharacterSet& characters)
{
    for (char32_t c : characters)
        PutUtf8(c);
    std::putchar('\n');
}

}  // namespace fonts
