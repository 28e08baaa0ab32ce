/*
 * Checks the text that FormatNumber gives for extended values. Each test builds its values through
 * the helpers of extended_testing.hpp and hands a table of value and text pairs to
 * ExpectFormatted, which runs them all under one set of format settings. The expected texts carry
 * at most 15 significant digits and take the E form from 1E15 upward and at 1E-5 and smaller.
 */
#include "calc/format_number.hpp"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "extended_testing.hpp"

namespace calc {
namespace {

using testing::Printable;
using testing::Product;
using testing::Ratio;
using testing::Sum;
using testing::Whole;

struct Formatted {
    Extended value;
    std::u16string text;
};

// EXPECT_EQ does not stop the loop, so one wrong text leaves the remaining cases running. Both
// sides pass through Printable because a mismatch is then shown as plain ASCII.
void ExpectFormatted(const std::vector<Formatted>& cases, const TFormatSettings& settings)
{
    for (const Formatted& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.value));
        EXPECT_EQ(Printable(FormatNumber(c.value, settings)), Printable(c.text));
    }
}

const TFormatSettings Point{u'.'};
const TFormatSettings Comma{u','};

// Halves go up at the 15th digit: 1000000000000005 gives 1.00000000000001E15, where ties to even
// would leave 1E15. With 19 digits a rounding to 18 comes first and can decide the result:
// 1000000000000004995 becomes 100000000000000500 and then goes up, while 1000000000000004985
// becomes 100000000000000498 and falls to 1E18.
TEST(FormatNumber, WholeNumbers)
{
    ExpectFormatted(
        {
            {Whole(0), u"0"},
            {Whole(7), u"7"},
            {Whole(-42), u"-42"},
            {Whole(123456), u"123456"},
            {Whole(999999999999999), u"999999999999999"},
            {Whole(1000000000000000), u"1E15"},
            {Whole(1000000000000001), u"1E15"},
            {Whole(-1000000000000000), u"-1E15"},
            {Whole(1000000000000005), u"1.00000000000001E15"},
            {Whole(1234567890123456), u"1.23456789012346E15"},
            {Whole(2001937958660237), u"2.00193795866024E15"},
            {Whole(9999999999999995), u"1E16"},
            {Whole(12345678901234500), u"1.23456789012345E16"},
            {Whole(100000000000000000), u"1E17"},
            {Whole(999999999999999999), u"1E18"},
            {Whole(1000000000000004985), u"1E18"},
            {Whole(1000000000000004995), u"1.00000000000001E18"},
            {Whole(1234567890123456789), u"1.23456789012346E18"},
            {Whole(INT64_MAX), u"9.22337203685478E18"},
            {Whole(INT64_MIN), u"-9.22337203685478E18"},
        },
        Point);
}

TEST(FormatNumber, WholeNumbersBeyondTheSigned64BitRange)
{
    // -2^63 times -2 is exactly 2^64, a value that no int64_t could pass to Whole.
    const Extended twoTo64 = Product(Whole(INT64_MIN), Whole(-2));
    const Extended tenTo18 = Whole(1000000000000000000);
    ExpectFormatted(
        {
            // 19 digits above 2^63: rounded to 18 digits first, ties to even.
            {Sum(tenTo18, Whole(8999999999999999995)), u"1E19"},
            {Sum(tenTo18, Whole(8999999999999994985)), u"9.99999999999999E18"},
            {twoTo64, u"1.84467440737096E19"},
            {Product(tenTo18, Whole(100)), u"1E20"},
            {Negate(Product(twoTo64, twoTo64)), u"-3.40282366920938E38"},
        },
        Point);
}

// 0.9999999999999995 has no exact binary form, yet it must print as 1: its first 18 digits are
// 999999999999999500, and the half carries through all the nines.
TEST(FormatNumber, FractionsAndSmallMagnitudes)
{
    ExpectFormatted(
        {
            {Ratio(1, 2), u"0.5"},
            {Ratio(-525, 10), u"-52.5"},
            {Ratio(4383225, 1000), u"4383.225"},
            {Ratio(1, 3), u"0.333333333333333"},
            {Ratio(2, 3), u"0.666666666666667"},
            {Ratio(1, 1000), u"0.001"},
            {Ratio(1, 10000), u"0.0001"},
            {Ratio(-12345, 100000000), u"-0.00012345"},
            {Ratio(1, 100000), u"1E-5"},
            {Ratio(-15, 1000000), u"-1.5E-5"},
            {Ratio(9999999999999994, 10000000000000000), u"0.999999999999999"},
            {Ratio(9999999999999995, 10000000000000000), u"1"},
            {Ratio(1234567890123456789, 1000), u"1.23456789012346E15"},
        },
        Point);
}

// Neither a zero nor a NaN shows its sign, while infinity does. The last three rows are the
// largest finite value, the smallest normal one and the smallest subnormal one.
TEST(FormatNumber, EdgesOfTheExtendedFormat)
{
    const Extended infinity = Extended::FromBits(0x7FFF, uint64_t{1} << 63);
    ExpectFormatted(
        {
            {Negate(Whole(0)), u"0"},
            {infinity, u"INF"},
            {Negate(infinity), u"-INF"},
            {Extended::FromBits(0xFFFF, uint64_t{3} << 62), u"NAN"},
            {Extended::FromBits(0x4000, 1), u"NAN"},  // unnormal
            {Extended::FromBits(0x7FFE, ~uint64_t{0}), u"1.18973149535723E4932"},
            {Extended::FromBits(0x0001, uint64_t{1} << 63), u"3.36210314311209E-4932"},
            {Extended::FromBits(0x0000, 1), u"3.64519953188247E-4951"},
        },
        Point);
}

// The separator appears only where there are fraction digits, so 1E-5 reads the same under both
// settings.
TEST(FormatNumber, WritesTheSeparatorOfTheSettings)
{
    ExpectFormatted(
        {
            {Whole(1234567890123456), u"1,23456789012346E15"},
            {Whole(123456), u"123456"},
            {Ratio(-5, 2), u"-2,5"},
            {Ratio(1, 100000), u"1E-5"},
        },
        Comma);
}

}  // namespace
}  // namespace calc
