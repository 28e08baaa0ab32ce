// Prints, as UTF-8, every character the window draws from the layout: the captions of its
// labels and buttons and the starting texts of its fields. The Hangul font made at build
// time holds these characters and no others.
#include <cstdio>
#include <set>

#include "layout/layout_table.hpp"

namespace {

void PutUtf8(char32_t c)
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

}  // namespace

int main()
{
    std::set<char32_t> characters;
    for (const layout::Control& control : layout::Controls) {
        const std::u16string_view text = control.caption;
        for (std::size_t i = 0; i < text.size(); ++i) {
            char32_t c = text[i];
            // A surrogate pair is one character.
            if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size())
                c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
            characters.insert(c);
        }
    }
    for (char32_t c : characters)
        PutUtf8(c);
    std::putchar('\n');
    return 0;
}
