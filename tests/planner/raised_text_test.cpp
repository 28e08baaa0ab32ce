/*
 * Checks the addition of a step to a number typed as text, where the sum comes back as plain
 * digits with the same decimal separator. A table of cases adds 1, and further tests cover long
 * sums, other steps and refused input. Refusals are compared with the calculation's own conversion
 * error, so both have to reject a text in the same words.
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
    EXPECT_EQ(planner::RaisedText(c.text, u"1", calc::TFormatSettings{c.separator}), c.raised);
}

// The sum drops padding and exponents: 007 gives 8, 0.50 gives 1.5, and 2.5e-3 is 0.0025, so
// 1.0025. Missing digits count as zero, so "9e" is 9 and gives 10, while "." is 0 and gives 1.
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
    // This sum has 31 significant digits, more than a double or an 80-bit extended holds, so
    // binary floating point would lose the final 1.
    const std::u16string raised = planner::RaisedText(u"1e30", u"1", calc::TFormatSettings{});
    EXPECT_EQ(raised, u"1" + std::u16string(29, u'0') + u"1");
    EXPECT_EQ(planner::RaisedText(u"1e-30", u"1", calc::TFormatSettings{}), u"1." + std::u16string(29, u'0') + u"1");
}

TEST(RaisedText, TakesAnyStepReadAsTheTextIs)
{
    const calc::TFormatSettings comma{u','};
    EXPECT_EQ(planner::RaisedText(u"12,5", u"-0,5", comma), u"12");
    EXPECT_EQ(planner::RaisedText(u"1e3", u" 1e3 ", comma), u"2000");
    // 0.25 - 0.75 is -0.5: the step may omit its whole digit, but the result writes the zero.
    EXPECT_EQ(planner::RaisedText(u"0,25", u"-,75", comma), u"-0,5");
    EXPECT_EQ(planner::RaisedText(u"7", u"-7", comma), u"0");
    EXPECT_EQ(planner::RaisedText(u"-0", u"0", comma), u"0");
    EXPECT_EQ(planner::RaisedText(u"45", u"1e-2", comma), u"45,01");
}

// The error names the text that is not a number, the field's text first.
TEST(RaisedText, RefusesWhatTheCalculationRefuses)
{
    const calc::TFormatSettings comma{u','};
    struct Refused {
        std::u16string text;
        std::u16string step;
        std::u16string named;
    };
    // With a comma as separator, "1.5" is no number. 1e4933 is refused for its size, being above
    // the largest 80-bit extended, about 1.19e4932. Where both texts are bad, x is named and y is
    // not.
    for (const Refused& c : {Refused{u"", u"1", u""}, Refused{u"abc", u"1", u"abc"}, Refused{u"1.5", u"1", u"1.5"},
                             Refused{u"1e5000", u"1", u"1e5000"}, Refused{u"- 5", u"1", u"- 5"},
                             Refused{u"5", u"1.5", u"1.5"}, Refused{u"5", u"1e4933", u"1e4933"},
                             Refused{u"x", u"y", u"x"}}) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()) + " + " + std::string(c.step.begin(), c.step.end()));
        try {
            planner::RaisedText(c.text, c.step, comma);
            // Reached only when nothing was thrown; without it an accepted text would pass
            // unnoticed.
            ADD_FAILURE() << "accepted";
        } catch (const calc::EConvertError& e) {
            EXPECT_EQ(e.Message(), calc::EConvertError::NotAFloat(c.named).Message());
        }
    }
}

}  // namespace
