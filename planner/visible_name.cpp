#include "planner/visible_name.hpp"

#include <algorithm>
#include <array>

#include "rules/utf16.hpp"

namespace planner {
namespace {

// A closed range of UTF-16 code units.
struct Range {
    char16_t first;
    char16_t last;
};

// C0 and C1 controls, and the line and paragraph separators.
constexpr std::array<Range, 3> Controls{{{0x0000, 0x001F}, {0x007F, 0x009F}, {0x2028, 0x2029}}};

// The Arabic letter mark, the left-to-right and right-to-left marks, embeddings, overrides and
// isolates.
constexpr std::array<Range, 4> Bidirectional{{{0x061C, 0x061C}, {0x200E, 0x200F}, {0x202A, 0x202E}, {0x2066, 0x2069}}};

// The space separators.
constexpr std::array<Range, 7> Spaces{
    {{0x0020, 0x0020}, {0x00A0, 0x00A0}, {0x1680, 0x1680}, {0x2000, 0x200A}, {0x202F, 0x202F}, {0x205F, 0x205F},
     {0x3000, 0x3000}}};

// Characters that show nothing by themselves: Hangul fillers, the blank Braille pattern, the
// soft hyphen, zero-width characters and joiners, the word joiner, the byte order mark, the
// Mongolian vowel separator and the variation selectors.
constexpr std::array<Range, 10> ShowNothing{
    {{0x3164, 0x3164}, {0x115F, 0x115F}, {0x1160, 0x1160}, {0x2800, 0x2800}, {0x00AD, 0x00AD}, {0x200B, 0x200D},
     {0x2060, 0x2060}, {0xFEFF, 0xFEFF}, {0x180E, 0x180E}, {0xFE00, 0xFE0F}}};

template <std::size_t N>
bool IsIn(const std::array<Range, N>& ranges, char16_t c)
{
    return std::any_of(ranges.begin(), ranges.end(), [c](Range r) { return c >= r.first && c <= r.last; });
}

bool IsSpace(char16_t c) { return IsIn(Spaces, c); }

}  // namespace

bool HasControlCharacter(std::u16string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char16_t c) { return IsIn(Controls, c); });
}

bool IsVisibleName(std::u16string_view text, std::size_t longest)
{
    if (text.empty() || text.size() > longest || !rules::IsWellFormed(text) || HasControlCharacter(text))
        return false;
    if (std::any_of(text.begin(), text.end(), [](char16_t c) { return IsIn(Bidirectional, c); }))
        return false;
    // A surrogate pair's code units are neither, so a character beyond the first plane counts as visible.
    return std::any_of(text.begin(), text.end(), [](char16_t c) { return !IsSpace(c) && !IsIn(ShowNothing, c); });
}

std::u16string_view WithoutOuterSpaces(std::u16string_view text)
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace planner
