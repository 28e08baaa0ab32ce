/*
 * Checks how a title is cut out of an executable's path: the text after the last separator, up to
 * its first full stop, with the first character kept and the rest passed to a lower-casing
 * function that the caller supplies. The table runs whole paths through ApplicationTitle with
 * AsciiLower, while the FileName test looks at the splitting step alone.
 */
#include <gtest/gtest.h>

#include "rules/application_title.hpp"
#include "ascii_lower.hpp"

namespace {

struct TitleCase {
    const char16_t* path;
    char16_t separator;
    const char16_t* title;
};

class ApplicationTitleTest : public testing::TestWithParam<TitleCase> {};

TEST_P(ApplicationTitleTest, FromExecutablePath)
{
    const TitleCase& c = GetParam();
    EXPECT_EQ(rules::ApplicationTitle(c.path, c.separator, AsciiLower), std::u16string(c.title));
}

INSTANTIATE_TEST_SUITE_P(Cases, ApplicationTitleTest, testing::Values(
    TitleCase{u"C:\\Games\\Harnvel.exe", u'\\', u"Harnvel"},
    TitleCase{u"C:\\Tools\\MY.CALC.EXE", u'\\', u"My"},                  // cut at the first full stop
    TitleCase{u"C:\\x\\harnVEL.exe", u'\\', u"harnvel"},                 // the first character is kept
    TitleCase{u"C:\\a.b\\c.d\\CalcTool.exe", u'\\', u"Calctool"},        // folders with full stops
    TitleCase{u"C:\\x\\.Harnvel.exe", u'\\', u""},                       // nothing before the full stop
    TitleCase{u"C:\\x/Harnvel.exe", u'\\', u"x/harnvel"},                // only the system's separator splits
    TitleCase{u"/usr/bin/Harnvel", u'/', u"Harnvel"},
    TitleCase{u"Harnvel", u'/', u"Harnvel"},                             // no folder at all
    TitleCase{u"C:\\x\\X9_Y-Z.exe", u'\\', u"X9_y-z"}));

TEST(FileName, WhatFollowsTheLastSeparator)
{
    EXPECT_EQ(rules::FileName(u"C:\\a.b\\Harnvel.exe", u'\\'), u"Harnvel.exe");
    EXPECT_EQ(rules::FileName(u"C:\\x/Harnvel.exe", u'\\'), u"x/Harnvel.exe");
    EXPECT_EQ(rules::FileName(u"Harnvel.exe", u'\\'), u"Harnvel.exe");
    // A path that ends in the separator yields an empty name, not the name of the last folder.
    EXPECT_EQ(rules::FileName(u"C:\\x\\", u'\\'), u"");
}

TEST(ApplicationTitle, LowersWithTheSystemsRuleAfterTheFirstCharacter)
{
    std::u16string handed;
    // The brackets show that the returned text is what ends up in the title, and that Ä stayed
    // outside the call. The text is copied into handed because a view need not outlive the call.
    const auto recordingLower = [&handed](std::u16string_view text) {
        handed = text;
        return std::u16string(u"[") + std::u16string(text) + u"]";
    };
    EXPECT_EQ(rules::ApplicationTitle(u"C:\\x\\ÄBC.EXE", u'\\', recordingLower), u"Ä[BC]");
    EXPECT_EQ(handed, u"BC");
}

}  // namespace
