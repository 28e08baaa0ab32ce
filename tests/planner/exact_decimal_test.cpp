/*
 * Checks reading, writing, adding and subtracting of exact decimals by comparing the text that
 * comes out with text known beforehand. A case goes from UTF-16 text through ExactDecimal::Of,
 * perhaps through an operator, and back out through Text. The tables hold results worked by hand,
 * while the last test gets its expected text from 64-bit integers, so the two sides share no
 * decimal code. The tests keep no common state and can run in any order.
 */
#include "planner/exact_decimal.hpp"

#include <cstdint>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "calc/errors.hpp"

namespace {

using planner::ExactDecimal;

// Narrows each UTF-16 unit to one char, which is readable for ASCII alone; the result goes into
// traces and is not compared.
std::string Printable(const std::u16string& text)
{
    return std::string(text.begin(), text.end());
}

std::u16string Utf16(const std::string& ascii)
{
    return std::u16string(ascii.begin(), ascii.end());
}

ExactDecimal Of(std::u16string_view text)
{
    return ExactDecimal::Of(text, calc::TFormatSettings{});
}

struct ReadCase {
    std::u16string text;
    char16_t separator;
    std::u16string written;
};

class ExactDecimalRead : public testing::TestWithParam<ReadCase> {};

TEST_P(ExactDecimalRead, IsTheTextsExactValueInPlainDigits)
{
    const ReadCase& c = GetParam();
    // The separator is passed twice, to Of for reading and to Text for writing, so 12,5 read with
    // a comma must come back as 12,5 and not 12.5.
    EXPECT_EQ(ExactDecimal::Of(c.text, calc::TFormatSettings{c.separator}).Text(c.separator), c.written);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ExactDecimalRead,
    testing::Values(ReadCase{u"45", u'.', u"45"}, ReadCase{u"1e3", u'.', u"1000"}, ReadCase{u"1E+3", u'.', u"1000"},
                    ReadCase{u"1e00003", u'.', u"1000"}, ReadCase{u"-0", u'.', u"0"}, ReadCase{u"-0.000", u'.', u"0"},
                    ReadCase{u"  42  ", u'.', u"42"}, ReadCase{u".5", u'.', u"0.5"}, ReadCase{u"5.", u'.', u"5"},
                    ReadCase{u".", u'.', u"0"}, ReadCase{u"12,5", u',', u"12,5"}, ReadCase{u"007", u'.', u"7"},
                    ReadCase{u"0.50", u'.', u"0.5"}, ReadCase{u"+9.99", u'.', u"9.99"},
                    ReadCase{u"2.5e-1", u'.', u"0.25"}, ReadCase{u"-2.5e-3", u'.', u"-0.0025"},
                    ReadCase{u"5e", u'.', u"5"}, ReadCase{u"5E-", u'.', u"5"}, ReadCase{u"1.25e1", u'.', u"12.5"},
                    ReadCase{u"-0012.3400e2", u'.', u"-1234"}, ReadCase{u"-1,25", u',', u"-1,25"}));

TEST(ExactDecimal, HoldsAValueOfAnySize)
{
    EXPECT_EQ(Of(u"1e999").Text(u'.'), std::u16string(u"1") + std::u16string(999, u'0'));
    // An exponent of -999 puts the 1 in the 999th decimal place, hence 998 zeros before it.
    EXPECT_EQ(Of(u"-1e-999").Text(u'.'), std::u16string(u"-0.") + std::u16string(998, u'0') + u"1");
    const std::u16string twentyFiveDigits = u"1234567890123456789012345";
    EXPECT_EQ(Of(twentyFiveDigits).Text(u'.'), twentyFiveDigits);
    // The sum needs 1000 digits before the point and 999 after it, so rounding to any built-in
    // number type would lose the final 1.
    EXPECT_EQ((Of(u"1e999") + Of(u"1e-999")).Text(u'.'),
              std::u16string(u"1") + std::u16string(999, u'0') + u"." + std::u16string(998, u'0') + u"1");
}

TEST(ExactDecimal, IsHeldInItsShortestForm)
{
    // Zeros at both ends move out of the digits: 001200.00 is 12 × 10^2 and 0.050 is 5 × 10^-2.
    // Equality of 1e3 and 1000.000 goes with this single form.
    const ExactDecimal value = Of(u"001200.00");
    EXPECT_EQ(value.Digits(), u"12");
    EXPECT_EQ(value.Exponent(), 2);
    EXPECT_EQ(Of(u"0.050").Digits(), u"5");
    EXPECT_EQ(Of(u"0.050").Exponent(), -2);
    EXPECT_TRUE(Of(u"-0").IsZero());
    EXPECT_FALSE(Of(u"-0").IsNegative());
    EXPECT_EQ(Of(u"-0"), ExactDecimal());
    EXPECT_EQ(Of(u"1e3"), Of(u"1000.000"));
    EXPECT_NE(Of(u"1e3"), Of(u"-1e3"));
}

TEST(ExactDecimal, RefusesWhatParseNumberRefusesWithItsError)
{
    const calc::TFormatSettings comma{u','};
    // With a comma as separator the point in 1.5 is a stray character. 1e4933 shows that reading
    // has an upper limit, though 1e999 is taken.
    for (const std::u16string text : {u"", u"   ", u"abc", u"1.5", u"1e5000", u"1e4933", u"- 5", u"E5", u"1,5,3"}) {
        SCOPED_TRACE(Printable(text));
        try {
            ExactDecimal::Of(text, comma);
            // Reached only when Of returns; an exception of another type is not caught here and
            // fails the test through GoogleTest.
            ADD_FAILURE() << "accepted";
        } catch (const calc::EConvertError& e) {
            EXPECT_EQ(e.Message(), calc::EConvertError::NotAFloat(text).Message());
        }
    }
}

struct SumCase {
    std::u16string a;
    std::u16string b;
    std::u16string sum;
    std::u16string difference;  // a − b
};

class ExactDecimalArithmetic : public testing::TestWithParam<SumCase> {};

TEST_P(ExactDecimalArithmetic, AddsAndSubtractsExactly)
{
    const SumCase& c = GetParam();
    EXPECT_EQ((Of(c.a) + Of(c.b)).Text(u'.'), c.sum);
    EXPECT_EQ((Of(c.b) + Of(c.a)).Text(u'.'), c.sum);
    EXPECT_EQ((Of(c.a) - Of(c.b)).Text(u'.'), c.difference);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, ExactDecimalArithmetic,
    testing::Values(SumCase{u"0.1", u"0.2", u"0.3", u"-0.1"}, SumCase{u"99.99", u"0.01", u"100", u"99.98"},
                    SumCase{u"1", u"0.001", u"1.001", u"0.999"}, SumCase{u"-5", u"3", u"-2", u"-8"},
                    SumCase{u"5", u"-5", u"0", u"10"}, SumCase{u"2.5", u"2.5", u"5", u"0"},
                    SumCase{u"-0.5", u"1", u"0.5", u"-1.5"}, SumCase{u"0", u"-0.25", u"-0.25", u"0.25"},
                    SumCase{u"-0", u"0", u"0", u"0"}, SumCase{u"1e3", u"1e-3", u"1000.001", u"999.999"},
                    SumCase{u"999", u"1", u"1000", u"998"}, SumCase{u"-1000", u"999.5", u"-0.5", u"-1999.5"}));

// Against integers at a common scale (10^-6; every value here stays below 2 × 10^18), over values drawn to carry and borrow often.
TEST(ExactDecimal, AgreesWithIntegerArithmeticOnRandomValues)
{
    std::mt19937_64 random(20240611);
    // These bounds keep the integer side exact: the largest scaled value is 999999 × 10^12, so
    // even a sum of two fits int64_t. Wider ranges could overflow it.
    std::uniform_int_distribution<int64_t> mantissa(-999999, 999999);
    std::uniform_int_distribution<int> exponent(-6, 6);
    const auto text = [](int64_t m, int e) { return Utf16(std::to_string(m) + "e" + std::to_string(e)); };
    const auto scaled = [](int64_t m, int e) {
        int64_t value = m;
        // Multiplies e + 6 times: 25 with e = -1 becomes 2500000, which is 2.5 in units of 10^-6.
        for (int i = -6; i < e; ++i)
            value *= 10;
        return value;
    };
    const auto written = [](int64_t value) {  // value × 10^−6
        std::u16string digits;
        const bool negative = value < 0;
        // At least seven digits are made so that one stands before the point: 50 gives 0000050,
        // then 0.000050 and finally 0.00005.
        for (int64_t rest = negative ? -value : value; rest != 0 || digits.size() < 7; rest /= 10)
            digits.insert(digits.begin(), static_cast<char16_t>(u'0' + static_cast<int>(rest % 10)));
        digits.insert(digits.size() - 6, 1, u'.');
        // The point is still there to stop the trimming, so 100.000000 becomes 100. and keeps its
        // whole zeros; the point itself goes afterwards.
        digits.erase(digits.find_last_not_of(u'0') + 1);
        if (digits.back() == u'.')
            digits.pop_back();
        return (negative ? u"-" : u"") + digits;
    };
    for (int i = 0; i < 20000; ++i) {
        // Every third mantissa is cut to at most four digits, so operands of unlike length meet.
        const int64_t m1 = mantissa(random) / (i % 3 == 0 ? 100 : 1);
        // When i is a multiple of 35 the exponents match as well, so a + b is exactly zero and
        // must be written 0 without a sign.
        const int64_t m2 = i % 5 == 0 ? -m1 : mantissa(random);
        const int e1 = exponent(random);
        const int e2 = i % 7 == 0 ? e1 : exponent(random);
        SCOPED_TRACE(Printable(text(m1, e1) + u" and " + text(m2, e2)));
        const ExactDecimal a = Of(text(m1, e1));
        const ExactDecimal b = Of(text(m2, e2));
        // ASSERT ends the test at the first wrong pair, whose operands the trace names.
        ASSERT_EQ((a + b).Text(u'.'), written(scaled(m1, e1) + scaled(m2, e2)));
        ASSERT_EQ((a - b).Text(u'.'), written(scaled(m1, e1) - scaled(m2, e2)));
    }
}

}  // namespace
