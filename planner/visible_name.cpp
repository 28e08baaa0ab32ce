#include "planner/visible_name.hpp"

namespace planner {
namespace {

struct Range {
    char32_t first;
    char32_t last;
};

// Control characters, the line and paragraph separators, and every bidirectional mark, embedding,
// override and isolate.
constexpr Range Refused[] = {
    {0x0000, 0x001F}, {0x007F, 0x009F}, {0x061C, 0x061C}, {0x200E, 0x200F},
    {0x2028, 0x2029}, {0x202A, 0x202E}, {0x2066, 0x2069},
};

// Characters that take a place in a name but show nothing on their own: the spaces and the
// fillers and joiners that render blank.
constexpr Range Blank[] = {
    {0x0020, 0x0020}, {0x00A0, 0x00A0}, {0x00AD, 0x00AD}, {0x115F, 0x1160}, {0x1680, 0x1680},
    {0x180E, 0x180E}, {0x2000, 0x200D}, {0x202F, 0x202F}, {0x205F, 0x2060}, {0x2800, 0x2800},
    {0x3000, 0x3000}, {0x3164, 0x3164}, {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF},
};

template <std::size_t N>
bool In(const Range (&ranges)[N], char32_t c)
{
    for (const Range& range : ranges)
        if (c >= range.first && c <= range.last)
            return true;
    return false;
}

}  // namespace

bool IsVisibleName(std::u16string_view name, std::size_t longest)
{
    if (name.empty() || name.size() > longest)
        return false;
    bool shows = false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char32_t c = name[i];
        if (c >= 0xD800 && c < 0xE000) {
            const bool paired = c < 0xDC00 && i + 1 < name.size() && name[i + 1] >= 0xDC00 && name[i + 1] < 0xE000;
            if (!paired)
                return false;  // a lone surrogate is no character at all
            c = 0x10000 + ((c - 0xD800) << 10) + (name[++i] - 0xDC00);
        }
        if (In(Refused, c))
            return false;
        shows = shows || !In(Blank, c);
    }
    return shows;
}

}  // namespace planner
