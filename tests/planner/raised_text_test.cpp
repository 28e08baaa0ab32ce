/*
 * Checks that RaisedText adds one to a number typed as text and writes the sum in plain digits.
 * The table covers accepted spellings under both separators, and the single tests cover very long
 * results and refused input.
 */
#include "planner/raised_text.hpp"

#include <gtest/gtest.h>

#include "calc/errors.hpp"

namespace {

struct RaisedCase {
    std::u16string text;
    char16_t separator;
    std::u16string raised;
};

class RaisedTextTest : public testing::TestWithParam<RaisedCase> {};

TEST_P(RaisedTextTest, IsTheExactValuePlusOneInPlainDigits)
{
    const RaisedCase& c = GetParam();
    EXPECT_EQ(planner::RaisedText(c.text, calc::TFormatSettings{c.separator}), c.raised);
}

// Blanks, a plus sign, leading zeros and trailing decimal zeros do not survive: "0.50" gives
// "1.5". Exponents are written out, so "2.5e-3" is 0.0025 and gives "1.0025". Unfinished forms
// still count as numbers: "9e" is read as 9 and "." as 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, RaisedTextTest,
    testing::Values(RaisedCase{u"45", u'.', u"46"}, RaisedCase{u"0", u'.', u"1"}, RaisedCase{u"99999", u'.', u"100000"},
                    RaisedCase{u"007", u'.', u"8"}, RaisedCase{u"  7  ", u'.', u"8"},
                    RaisedCase{u"12,5", u',', u"13,5"}, RaisedCase{u"12.5", u'.', u"13.5"},
                    RaisedCase{u"0.50", u'.', u"1.5"}, RaisedCase{u"+9.99", u'.', u"10.99"},
                    RaisedCase{u"1e3", u'.', u"1001"}, RaisedCase{u"1E+2", u'.', u"101"},
                    RaisedCase{u"5e-1", u'.', u"1.5"}, RaisedCase{u"2.5e-3", u'.', u"1.0025"},
                    RaisedCase{u"9e", u'.', u"10"}, RaisedCase{u".", u'.', u"1"}, RaisedCase{u"5.", u'.', u"6"},
                    // Negative values: the sign goes once the value reaches zero.
                    RaisedCase{u"-0.5", u'.', u"0.5"}, RaisedCase{u"-0.25", u'.', u"0.75"},
                    RaisedCase{u"-0.05", u'.', u"0.95"}, RaisedCase{u"-1", u'.', u"0"},
                    RaisedCase{u"-0", u'.', u"1"}, RaisedCase{u"-2.5", u'.', u"-1.5"},
                    RaisedCase{u"-1.5e1", u'.', u"-14"}, RaisedCase{u"-100", u'.', u"-99"},
                    RaisedCase{u"-1,25", u',', u"-0,25"}));

TEST(RaisedText, IsWrittenWhateverItsLength)
{
    // Neither sum fits a double, which would lose the added one or the tiny fraction, so these
    // hold only if the addition is exact. 1e30 plus one has 31 digits: a 1, 29 zeros and a 1.
    const std::u16string raised = planner::RaisedText(u"1e30", calc::TFormatSettings{});
    EXPECT_EQ(raised, u"1" + std::u16string(29, u'0') + u"1");
    EXPECT_EQ(planner::RaisedText(u"1e-30", calc::TFormatSettings{}), u"1." + std::u16string(29, u'0') + u"1");
}

TEST(RaisedText, RefusesWhatTheCalculationRefuses)
{
    // The separator here is the comma, which is why "1.5" is refused. "1e5000" is well formed but
    // too large, and "- 5" has a blank after its sign.
    for (const std::u16string text : {u"", u"abc", u"1.5", u"1e5000", u"- 5"})
        EXPECT_THROW(planner::RaisedText(text, calc::TFormatSettings{u','}), calc::EConvertError)
            << std::string(text.begin(), text.end());
}

}  // namespace
