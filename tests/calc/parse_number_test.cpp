/*
 * Checks which texts ParseNumber accepts, the exact bits it returns and the error it raises for
 * the rest. ExpectAccepted compares results with values built by separate arithmetic, down to the
 * sign of zero, and ExpectRejected demands an EConvertError that quotes the whole text. Each table
 * runs under one decimal separator, Point or Comma. The later tests move to the limits: 2^64, the
 * exponent range, and texts of a million characters.
 */
#include "calc/parse_number.hpp"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/errors.hpp"
#include "calc/powers_of_ten.hpp"
#include "extended_testing.hpp"

namespace calc {
namespace {

using testing::NotAFloatMessage;
using testing::Printable;
using testing::Product;
using testing::Ratio;
using testing::SameBits;
using testing::Sum;
using testing::Whole;

const TFormatSettings Point{u'.'};
const TFormatSettings Comma{u','};

struct Accepted {
    std::u16string text;
    Extended expected;
};

void ExpectAccepted(const std::vector<Accepted>& cases, const TFormatSettings& settings)
{
    for (const Accepted& c : cases) {
        // Cut to 60 characters because some texts run to a million; substr from 0 is valid for an
        // empty text too.
        SCOPED_TRACE(Printable(c.text.substr(0, 60)));
        try {
            EXPECT_TRUE(SameBits(ParseNumber(c.text, settings), c.expected));
        } catch (const Exception& e) {
            ADD_FAILURE() << "rejected: " << Printable(e.Message().substr(0, 80));
        }
    }
}

// Catches EConvertError alone: any other exception leaves the loop and fails the whole test, so an
// overflow must also arrive as a conversion error.
void ExpectRejected(const std::vector<std::u16string>& texts, const TFormatSettings& settings)
{
    for (const std::u16string& text : texts) {
        SCOPED_TRACE(Printable(text.substr(0, 60)));
        try {
            const Extended value = ParseNumber(text, settings);
            ADD_FAILURE() << "accepted as " << ::testing::PrintToString(value);
        } catch (const EConvertError& e) {
            // Compared with == inside EXPECT_TRUE, since EXPECT_EQ would print both messages in
            // full, however long. The quoted text must be unchanged, with its spaces and NUL
            // characters.
            EXPECT_TRUE(e.Message() == NotAFloatMessage(text)) << Printable(e.Message().substr(0, 80));
        }
    }
}

// Whole(0) has a clear sign bit, and SameBits would reject it as the value of "-0".
const Extended NegativeZero = Negate(Extended());
const Extended TwoTo64 = Product(Whole(INT64_MIN), Whole(-2));

// A lone separator counts as zero, and an exponent mark without digits counts as no exponent, so
// "5E-" is 5. The mark still needs a mantissa before it: "E5" is among the rejected texts.
TEST(ParseNumber, AcceptsTheNumberForms)
{
    ExpectAccepted(
        {
            {u"123", Whole(123)},
            {u"007", Whole(7)},
            {u"  42  ", Whole(42)},
            {u"+7", Whole(7)},
            {u"-7", Whole(-7)},
            {u"52.5", Ratio(525, 10)},
            {u".5", Ratio(1, 2)},
            {u"5.", Whole(5)},
            {u".", Whole(0)},
            {u"1e3", Whole(1000)},
            {u"1E+3", Whole(1000)},
            {u"1e00003", Whole(1000)},
            {u"2.5e-1", Ratio(1, 4)},
            {u"5e", Whole(5)},
            {u"5E-", Whole(5)},
            {u"5e+  ", Whole(5)},
            {u"-0", NegativeZero},
            {u"-.", NegativeZero},
            {u"0.1", Ratio(1, 10)},
            {u"-12.5e1", Whole(-125)},
            {u"1234.5678e-2", Ratio(12345678, 1000000)},
        },
        Point);
}

// The 64-bit significand holds each integer up to 2^64; above that the spacing is 2. So 2^64 + 1
// lies midway between 2^64 and 2^64 + 2 and goes to 2^64, while 2^64 + 3 goes up to 2^64 + 4.
TEST(ParseNumber, ReadsIntegersExactlyBelow2To64AndRoundsToEvenAbove)
{
    // 2 × (2^63 - 1) = 2^64 - 2, still exact in 64 bits; adding 1 gives the largest 64-bit
    // integer.
    const Extended twoTo64Minus2 = Sum(Whole(INT64_MAX), Whole(INT64_MAX));
    ExpectAccepted(
        {
            {u"9223372036854775807", Whole(INT64_MAX)},
            {u"18446744073709551615", Sum(twoTo64Minus2, Whole(1))},
            {u"18446744073709551616", TwoTo64},
            {u"18446744073709551617", TwoTo64},               // tie: the even neighbour
            {u"18446744073709551619", Sum(TwoTo64, Whole(4))},  // tie: the even neighbour
            {u"00000000000000000000000000018446744073709551615", Sum(twoTo64Minus2, Whole(1))},
            // Scaled up across 2^64 by the exponent rather than by digits.
            {u"1844674407370955161e1", Sum(twoTo64Minus2, Whole(-4))},
            {u"1844674407370955162e1", Sum(TwoTo64, Whole(4))},
            {u"18446744073709551.63e3", Sum(TwoTo64, Whole(14))},
            {u"3689348814741910325e1", Sum(Product(TwoTo64, Whole(2)), Whole(16))},  // tie: the even neighbour
        },
        Point);
}

// Each product rounds, so the expected values must repeat the same steps to match in the last bit.
// The exponent splits into a part below 32, a multiple of 32 below 512, and a multiple of 512: 500
// is 20 + 480. A negative exponent divides instead, -40 by 10^8 and then 10^32.
TEST(ParseNumber, ScalesLargeExponentsByTheThreePowersInOrder)
{
    // 999 = 7 + 32 × 15 + 512: the three roundings come in this order and no other.
    const Extended tenTo999 = Product(Product(PowerOfTen(7), PowerOfTen(480)), PowerOfTen(512));
    ArithmeticFlags flags;
    const Extended tenToMinus40 = Divide(Divide(Whole(1), PowerOfTen(8), flags), PowerOfTen(32), flags);
    ExpectAccepted(
        {
            {u"1E999", tenTo999},
            {u"1e0500", Product(PowerOfTen(20), PowerOfTen(480))},
            {u"1e-40", tenToMinus40},
            {u"1e32", PowerOfTen(32)},
        },
        Point);
}

TEST(ParseNumber, ValuesBelowTheRangeBecomeSubnormalOrZero)
{
    // A biased exponent of 0 with a nonzero significand is a subnormal: 1e-4940 is under the
    // smallest normal value, about 3.36e-4932, but not yet zero.
    const Extended tiny = ParseNumber(u"1e-4940", Point);
    EXPECT_EQ(tiny.BiasedExponent(), 0);
    EXPECT_NE(tiny.significand(), 0u);
    ExpectAccepted({{u"1e-4960", Whole(0)}, {u"-1e-4999", NegativeZero}}, Point);
}

// An exponent of -5000 is rejected as text, so it takes fraction digits to bring the scale down to
// -5120.
TEST(ParseNumber, ScaleOfMinus5120OrLessGivesZeroAtOnce)
{
    // The digits make 10^4241 and p is -5119: about 10^-878, which stays. One fraction
    // digit more makes p -5120, and the value is zero whatever the digits were.
    const std::u16string integer = u"1" + std::u16string(4121, u'0') + u".";
    const Extended kept = ParseNumber(integer + std::u16string(120, u'0') + u"e-4999", Point);
    EXPECT_FALSE(kept.IsZero());
    ExpectAccepted({{integer + std::u16string(121, u'0') + u"e-4999", Whole(0)}}, Point);
}

// INF and NAN, which FormatNumber writes, are not read back. Only the plain space may surround a
// number; the tab, the no-break space and the ideographic space are refused, and so are full-width
// digits.
TEST(ParseNumber, RejectsWhatIsNotANumber)
{
    ExpectRejected(
        {
            u"",
            u"   ",
            u"E5",
            u"e",
            u"+",
            u"-",
            u"- 5",
            u"+-5",
            u"1 000",
            u"1,000",
            u"12.5.3",
            u"0x10",
            u"$10",
            u"INF",
            u"NAN",
            u"\t5",
            u"\u00a05",
            u"\u30005",
            u"\uff11\uff12",
            u"5%",
            u"1e5 5",
            u"1e5000",
            u"1E10000",
            u"1e-5000",
            u"1e4933",
            u"1.19e4932",
        },
        Point);
}

// The largest finite value is about 1.1897e4932, so 1.18e4932 still fits, in the top finite
// exponent 0x7FFE, and 1.19e4932 does not.
TEST(ParseNumber, ReportsOverflowAsAConversionErrorAtTheEdgeOfTheRange)
{
    const Extended largest = ParseNumber(u"1.18e4932", Point);
    EXPECT_EQ(largest.BiasedExponent(), 0x7FFE);
    ExpectRejected({u"1.19e4932", u"-1.19e4932", u"9E999999"}, Point);
}

TEST(ParseNumber, FollowsTheDecimalSeparatorOfTheSettings)
{
    ExpectAccepted({{u"1,5", Ratio(3, 2)}, {u",5", Ratio(1, 2)}, {u"-2,5e1", Whole(-25)}, {u"123", Whole(123)}},
                   Comma);
    ExpectRejected({u"1.5", u"1,5,0", u"1 5"}, Comma);
}

TEST(ParseNumber, PathologicalTextsGetTheirRuleOutcome)
{
    const std::size_t million = 1'000'000;
    const std::u16string spaces(million, u' ');
    ExpectAccepted(
        {
            {std::u16string(million, u'0') + u"1", Whole(1)},
            {u"0." + std::u16string(million, u'0') + u"1", Whole(0)},
            {spaces + u"5" + spaces, Whole(5)},
            {u"1e" + std::u16string(5000, u'0') + u"3", Whole(1000)},
        },
        Point);
    // The texts with a NUL are built with an explicit length, because a plain literal would end at
    // the NUL and "5" would be accepted. The last three hold unpaired surrogates.
    ExpectRejected(
        {
            u"1" + std::u16string(million, u'0'),
            std::u16string(million, u'9') + u".",
            spaces,
            u"1e" + std::u16string(5000, u'1'),
            u"1e-" + std::u16string(5000, u'9'),
            std::u16string(u"5\0", 2),
            std::u16string(u"\0", 1),
            u"5\xd800",
            u"\xdc00",
            u"5 \xd83d",
        },
        Point);
}

}  // namespace
}  // namespace calc
