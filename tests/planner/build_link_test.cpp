/*
 * Tests the text form in which two builds travel in a link's fragment: a version, then build A's
 * and build B's twelve field texts as comma-separated, percent-encoded lists. Writing and reading
 * are checked against each other and against literal fragments, and the reader gives either both
 * builds or a single reason for refusing. The rules for what a field can hold and what may name a
 * build are tested directly too.
 */
#include "planner/build_link.hpp"

#include <gtest/gtest.h>

#include "tests/planner/worked_example.hpp"

namespace {

using calc::Field;
using planner::Refusal;

// The worked example's texts in field order, edt1 to edt12, as the writer gives them.
const std::u16string WorkedList = u"45,52,2000,10,20,250,15,20,30,150,10,5";
const std::u16string Zeros = u"0,0,0,0,0,0,0,0,0,0,0,0";

TEST(BuildLink, CarriesBothBuildsPercentEncoded)
{
    EXPECT_EQ(planner::LinkFragment(WorkedExample(), planner::StartTexts()), u"v=1&a=" + WorkedList + u"&b=" + Zeros);
    // Anything but letters, digits and -._~ is escaped, the list's own comma included.
    planner::BuildTexts odd = planner::StartTexts();
    // A comma inside a text has to become %2C, or the reader would take it for the separator and
    // count thirteen texts.
    odd[planner::InputIndex(Field::edt9)] = u"1,5%";
    odd[planner::InputIndex(Field::edt1)] = u"가 b";
    odd[planner::InputIndex(Field::edt2)] = u"&=#";
    EXPECT_EQ(planner::TextList(odd), u"%EA%B0%80%20b,%26%3D%23,0,0,0,0,0,0,1%2C5%25,0,0,0");
}

TEST(BuildLink, ReadsBackWhatItWrote)
{
    planner::BuildTexts a = WorkedExample();
    // Holds both the separator and a percent sign, so it survives only if the list is split before
    // its texts are unescaped, and unescaped once.
    a[planner::InputIndex(Field::edt9)] = u"a,%b";
    a[planner::InputIndex(Field::edt1)] = u"한글";
    // An empty last text leaves the list ending in a comma, which must still count as twelve
    // texts.
    a[planner::InputIndex(Field::edt12)] = u"";
    planner::BuildTexts b = planner::StartTexts();
    b[planner::InputIndex(Field::edt3)] = u"1e3 ";
    // The surrogate pair travels as one four-byte UTF-8 sequence and must come back as the same
    // two units.
    b[planner::InputIndex(Field::edt10)] = u"\U0001F600";  // one character, two code units
    const auto read = planner::ReadLinkFragment(planner::LinkFragment(a, b));
    ASSERT_TRUE(std::holds_alternative<planner::LinkedBuilds>(read));
    EXPECT_EQ(std::get<planner::LinkedBuilds>(read).a, a);
    EXPECT_EQ(std::get<planner::LinkedBuilds>(read).b, b);
}

TEST(BuildLink, TakesEscapesInEitherCaseAndPlainPrintableCharacters)
{
    // The writer would escape the exclamation mark, but the reader also takes it plain.
    const auto read = planner::ReadLinkFragment(u"v=1&a=%ea%b0%80,x!,0,0,0,0,0,0,0,0,0,0&b=" + Zeros);
    ASSERT_TRUE(std::holds_alternative<planner::LinkedBuilds>(read));
    EXPECT_EQ(std::get<planner::LinkedBuilds>(read).a[0], u"가");
    EXPECT_EQ(std::get<planner::LinkedBuilds>(read).a[1], u"x!");
}

struct RefusedCase {
    std::u16string fragment;
    Refusal refusal;
};

class RefusedLinkTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedLinkTest, IsRefusedWhole)
{
    const auto read = planner::ReadLinkFragment(GetParam().fragment);
    ASSERT_TRUE(std::holds_alternative<Refusal>(read));
    EXPECT_EQ(std::get<Refusal>(read), GetParam().refusal);
}

// Built from WorkedList during static initialization, so it has to stand below it.
const std::u16string A = u"v=1&a=" + WorkedList + u"&b=";

// The first case is 47 + 23 + 1931 = 2001 code units long and is refused for its length although
// it has a link's shape. NotALink covers a wrong version, order, count of texts or a raw space;
// BrokenEscape covers malformed escapes and bytes that are not UTF-8; NotHeld covers texts that
// decode well but do not fit their field.
INSTANTIATE_TEST_SUITE_P(
    Fragments, RefusedLinkTest,
    testing::Values(
        RefusedCase{A + Zeros + std::u16string(2001 - A.size() - Zeros.size(), u'0'), Refusal::TooLong},
        RefusedCase{u"", Refusal::NotALink}, RefusedCase{u"hello", Refusal::NotALink},
        RefusedCase{u"v=2&a=" + WorkedList + u"&b=" + Zeros, Refusal::NotALink},
        RefusedCase{u"v=1&b=" + Zeros + u"&a=" + WorkedList, Refusal::NotALink},
        RefusedCase{u"v=1&a=" + WorkedList, Refusal::NotALink},
        RefusedCase{A + u"0,0,0,0,0,0,0,0,0,0,0", Refusal::NotALink},      // eleven texts
        RefusedCase{A + Zeros + u",0", Refusal::NotALink},                  // thirteen
        RefusedCase{A + Zeros + u"&c=1", Refusal::NotALink},
        RefusedCase{A + u"0 ,0,0,0,0,0,0,0,0,0,0,0", Refusal::NotALink},   // a space not escaped
        RefusedCase{A + u"%4,0,0,0,0,0,0,0,0,0,0,0", Refusal::BrokenEscape},
        RefusedCase{A + u"0,0,0,0,0,0,0,0,0,0,0,%", Refusal::BrokenEscape},
        RefusedCase{A + u"%zz,0,0,0,0,0,0,0,0,0,0,0", Refusal::BrokenEscape},
        RefusedCase{A + u"%C3%28,0,0,0,0,0,0,0,0,0,0,0", Refusal::BrokenEscape},  // not UTF-8
        RefusedCase{A + u"%C0%AF,0,0,0,0,0,0,0,0,0,0,0", Refusal::BrokenEscape},  // overlong
        RefusedCase{A + u"%ED%A0%80,0,0,0,0,0,0,0,0,0,0,0", Refusal::BrokenEscape},  // a surrogate
        RefusedCase{A + u"123456,0,0,0,0,0,0,0,0,0,0,0", Refusal::NotHeld},  // edt1 holds five
        RefusedCase{A + u"0,0,0,0,0,0,12345,0,0,0,0,0", Refusal::NotHeld},   // edt7 holds four
        RefusedCase{A + u"0,0,0,0,0,0,0,0,1%0A,0,0,0", Refusal::NotHeld},    // a line break
        RefusedCase{A + u"0,0,0,0,0,0,0,0,1%0D,0,0,0", Refusal::NotHeld}));  // a carriage return

TEST(BuildLink, TakesAnyTextAFieldCanHold)
{
    EXPECT_TRUE(planner::FieldCanHold(Field::edt1, u"ab%c"));  // a paste is not filtered
    EXPECT_TRUE(planner::FieldCanHold(Field::edt3, u"123456"));
    // One past the limit: edt3 holds six characters.
    EXPECT_FALSE(planner::FieldCanHold(Field::edt3, u"1234567"));
    EXPECT_TRUE(planner::FieldCanHold(Field::edt9, u""));
    // Controls are held as pasted; a line break is not, since a field strips it.
    EXPECT_TRUE(planner::FieldCanHold(Field::edt9, u"1\t"));
    EXPECT_TRUE(planner::FieldCanHold(Field::edt9, u"\u0007\u0085\u2028"));
    EXPECT_FALSE(planner::FieldCanHold(Field::edt9, u"1\n"));
    EXPECT_FALSE(planner::FieldCanHold(Field::edt9, u"1\r"));
    // Half a surrogate pair has no UTF-8 form, so no link could carry it.
    EXPECT_FALSE(planner::FieldCanHold(Field::edt9, std::u16string(1, char16_t{0xD800})));

    const std::variant<planner::BuildTexts, Refusal> list = planner::ReadTextList(WorkedList);
    ASSERT_TRUE(std::holds_alternative<planner::BuildTexts>(list));
    EXPECT_EQ(std::get<planner::BuildTexts>(list), WorkedExample());
}

TEST(BuildLink, CarriesATabOrAControlCharacterLikeAnyOtherText)
{
    const planner::BuildTexts a = With(WorkedExample(), Field::edt3, u"20\t00");
    const auto read = planner::ReadLinkFragment(planner::LinkFragment(a, planner::StartTexts()));
    ASSERT_TRUE(std::holds_alternative<planner::LinkedBuilds>(read));
    EXPECT_EQ(std::get<planner::LinkedBuilds>(read).a, a);

    // U+0007 is one byte in UTF-8, but U+0085 takes two, C2 85.
    const auto bell = planner::ReadLinkFragment(u"v=1&a=%07,0,0,0,0,0,0,0,%C2%85,0,0,0&b=" + Zeros);
    ASSERT_TRUE(std::holds_alternative<planner::LinkedBuilds>(bell));
    EXPECT_EQ(std::get<planner::LinkedBuilds>(bell).a[0], u"\u0007");
    EXPECT_EQ(std::get<planner::LinkedBuilds>(bell).a[8], u"\u0085");
}

TEST(BuildLink, NamesABuildWithOneToFortyCharactersOneOfThemVisible)
{
    EXPECT_TRUE(planner::IsBuildName(u"야만 용사"));
    EXPECT_TRUE(planner::IsBuildName(std::u16string(40, u'x')));
    EXPECT_FALSE(planner::IsBuildName(std::u16string(41, u'x')));
    EXPECT_FALSE(planner::IsBuildName(u""));
    // A name is stricter than a field, which holds this same control character.
    EXPECT_FALSE(planner::IsBuildName(u"a\u0007"));
    // The Hangul filler counts as a letter in Unicode but shows as blank, so this name has nothing
    // visible.
    EXPECT_FALSE(planner::IsBuildName(u"\u3164"));
}

}  // namespace
