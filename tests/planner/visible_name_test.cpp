/*
 * Checks which names a player may give against a table of cases, each asked with a limit of 20.
 * The limit counts UTF-16 code units, so a character outside the basic plane takes two of them.
 */
#include "planner/visible_name.hpp"

#include <gtest/gtest.h>

namespace {

std::u16string Repeated(std::u16string_view text, std::size_t times)
{
    std::u16string out;
    for (std::size_t i = 0; i < times; ++i)
        out += text;
    return out;
}

struct NameCase {
    std::u16string name;
    bool visible;
};

class VisibleNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(VisibleNameTest, TakesOnlyNamesThatShowAndCannotTurnTheTextAround)
{
    EXPECT_EQ(planner::IsVisibleName(GetParam().name, 20), GetParam().visible);
}

// After the lengths come names of nothing but blanks or invisible characters, then control
// characters and line breaks, then marks that change the writing direction, and last a high and a
// low surrogate without its partner. One such character refuses a name even among visible letters.
INSTANTIATE_TEST_SUITE_P(
    Names, VisibleNameTest,
    testing::Values(NameCase{u"반지", true}, NameCase{u" 왼손 반지 ", true}, NameCase{u"\U0001F48D", true},
                    NameCase{std::u16string(20, u'x'), true}, NameCase{std::u16string(21, u'x'), false},
                    NameCase{Repeated(u"\U0001F48D", 10), true},    // twenty code units
                    NameCase{Repeated(u"\U0001F48D", 11), false},  // twenty-two
                    NameCase{u"", false}, NameCase{u"   ", false}, NameCase{u"\u3164", false},
                    NameCase{u"\u200B\u00AD\uFEFF", false}, NameCase{u" \u3000\u2800 ", false},
                    NameCase{u"a\tb", false}, NameCase{u"a\u0085", false}, NameCase{u"a\u2028", false},
                    NameCase{u"\u202Eabc", false}, NameCase{u"ab\u2066c", false}, NameCase{u"a\u200F", false},
                    NameCase{u"a\u061C", false}, NameCase{std::u16string(u"a") + char16_t{0xD800}, false},
                    NameCase{std::u16string(1, char16_t{0xDC00}) + u"a", false}));

}  // namespace
