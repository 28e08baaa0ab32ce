#include <gtest/gtest.h>

#include "rules/utf16.hpp"

namespace {

TEST(FromUtf8, DecodesAndReplacesWhatIsMalformed)
{
    struct Case {
        std::string_view utf8;
        std::u16string utf16;
    };
    const Case cases[] = {
        {"plain", u"plain"},
        {"\xED\x95\x9C\xEA\xB8\x80", u"한글"},
        {"\xF0\x9F\x98\x80", u"\U0001F600"},                // outside the basic plane: a surrogate pair
        {"a\xFF" "b", u"a\uFFFD" "b"},                       // a byte that starts nothing
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // an overlong solidus
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // an encoded surrogate
        {"\xE2\x82", u"\uFFFD\uFFFD"},                      // cut short at the end
        {"\xE2(x", u"\uFFFD(x"},                            // cut short by a plain character
    };
    for (const Case& c : cases)
        EXPECT_EQ(rules::FromUtf8(c.utf8), c.utf16) << c.utf8;
}

TEST(ToUtf8, EncodesAndReplacesAHalfPair)
{
    struct Case {
        std::u16string utf16;
        std::string_view utf8;
    };
    const Case cases[] = {
        {u"plain", "plain"},
        {u"한글", "\xED\x95\x9C\xEA\xB8\x80"},
        {u"\u00E9", "\xC3\xA9"},
        {u"\U0001F600", "\xF0\x9F\x98\x80"},                    // a surrogate pair is one code point
        {std::u16string{u'a', char16_t{0xD83D}, u'b'}, "a\xEF\xBF\xBD" "b"},  // a high half alone
        {std::u16string{char16_t{0xDE00}, u'x'}, "\xEF\xBF\xBDx"},          // a low half alone
        {std::u16string{char16_t{0xD83D}}, "\xEF\xBF\xBD"},                 // a high half at the end
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rules::ToUtf8(c.utf16), c.utf8) << c.utf8;
        if (c.utf8.find("\xEF\xBF\xBD") == std::string_view::npos) {
            EXPECT_EQ(rules::FromUtf8(rules::ToUtf8(c.utf16)), c.utf16);
        }
    }
}

TEST(IsWellFormed, RefusesASurrogateOutOfItsPair)
{
    EXPECT_TRUE(rules::IsWellFormed(u""));
    EXPECT_TRUE(rules::IsWellFormed(u"a\U0001F600b"));
    EXPECT_TRUE(rules::IsWellFormed(u"\U0001F600\U0001F600"));
    EXPECT_FALSE(rules::IsWellFormed(std::u16string{u'a', char16_t{0xD83D}, u'b'}));  // a high half alone
    EXPECT_FALSE(rules::IsWellFormed(std::u16string{char16_t{0xD83D}}));            // at the end
    EXPECT_FALSE(rules::IsWellFormed(std::u16string{char16_t{0xDE00}, char16_t{0xD83D}}));  // the wrong way round
}

}  // namespace
