// Prints, as UTF-8, every character the page draws in the window's faces: the captions of the
// layout's labels and buttons, the starting texts of its fields, and the calculation's one
// Korean message, which the plain dialog shows. The page's cut Hangul face holds these.
#include <cstdio>
#include <set>
#include <string_view>

#include "calc/calculate_damage.hpp"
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

void Collect(std::set<char32_t>& characters, std::u16string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size())
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        if (c != u'\r' && c != u'\n')
            characters.insert(c);
    }
}

}  // namespace

int main()
{
    std::set<char32_t> characters;
    for (const layout::Control& control : layout::Controls)
        Collect(characters, control.caption);
    Collect(characters, calc::CritChanceMessage);
    for (char32_t c : characters)
        PutUtf8(c);
    std::putchar('\n');
    return 0;
}
