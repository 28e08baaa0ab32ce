#include "planner/visible_name.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

std::u16string Unit(char16_t c) { return std::u16string(1, c); }

TEST(VisibleName, TakesOneToTheLongestCodeUnits)
{
    EXPECT_TRUE(planner::IsVisibleName(u"a", 20));
    EXPECT_TRUE(planner::IsVisibleName(std::u16string(20, u'가'), 20));
    EXPECT_FALSE(planner::IsVisibleName(std::u16string(21, u'가'), 20));
    EXPECT_FALSE(planner::IsVisibleName(u"", 20));
    // A character beyond the first plane is two of the field's characters, and visible.
    EXPECT_TRUE(planner::IsVisibleName(u"\U0001F600", 2));
    EXPECT_FALSE(planner::IsVisibleName(u"\U0001F600", 1));
    EXPECT_FALSE(planner::IsVisibleName(std::u16string{u'a', char16_t{0xD83D}}, 20));  // half a pair
}

TEST(VisibleName, NeedsACharacterThatShows)
{
    // Each of these alone, repeated or mixed with spaces shows nothing.
    const char16_t nothing[] = {0x0020, 0x00A0, 0x3000, 0x2003, 0x3164, 0x115F, 0x1160, 0x2800, 0x00AD,
                                0x200B, 0x200C, 0x200D, 0x2060, 0xFEFF, 0x180E, 0xFE00, 0xFE0F};
    for (const char16_t c : nothing) {
        EXPECT_FALSE(planner::IsVisibleName(Unit(c), 40)) << int{c};
        EXPECT_FALSE(planner::IsVisibleName(Unit(c) + u"  " + Unit(c), 40)) << int{c};
        EXPECT_TRUE(planner::IsVisibleName(Unit(c) + u"x", 40)) << int{c};
    }
    EXPECT_FALSE(planner::IsVisibleName(u" \u3164\u200B\uFE0F ", 40));
    // Neighbours of those show.
    for (const char16_t c : {u'\u3165', u'\u2801', u'\uFE10', u'\u1161', u'\u00AE', u'\u3001'})
        EXPECT_TRUE(planner::IsVisibleName(Unit(c), 40)) << int{c};
}

TEST(VisibleName, RefusesControlAndBidirectionalCharacters)
{
    const char16_t refused[] = {0x0000, 0x0009, 0x000A, 0x001F, 0x007F, 0x0085, 0x009F, 0x2028, 0x2029,
                                0x061C, 0x200E, 0x200F, 0x202A, 0x202D, 0x202E, 0x2066, 0x2069};
    for (const char16_t c : refused)
        EXPECT_FALSE(planner::IsVisibleName(u"build " + Unit(c) + u"A", 40)) << int{c};
    for (const char16_t c : {u'\u00A0', u'\u2027', u'\u202F', u'\u2065', u'\u00AD'})
        EXPECT_TRUE(planner::IsVisibleName(u"build " + Unit(c) + u"A", 40)) << int{c};

    EXPECT_TRUE(planner::HasControlCharacter(u"a\u0085"));
    EXPECT_FALSE(planner::HasControlCharacter(u"a\u200E"));  // a bidirectional mark is no control
}

TEST(VisibleName, LosesTheSpacesAtEitherEnd)
{
    EXPECT_EQ(planner::WithoutOuterSpaces(u"  a b\u3000"), u"a b");
    EXPECT_EQ(planner::WithoutOuterSpaces(u"\u00A0 \u2003"), u"");
    EXPECT_EQ(planner::WithoutOuterSpaces(u"\u200Ba\t"), u"\u200Ba\t");  // neither is a space
}

}  // namespace
