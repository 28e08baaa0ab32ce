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

}  // namespace
