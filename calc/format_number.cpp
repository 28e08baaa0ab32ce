#include "calc/format_number.hpp"

#include <array>
#include <bit>
#include <string>
#include <string_view>

#include "calc/extended_magnitude.hpp"
#include "calc/scale_by_power_of_ten.hpp"

namespace calc {

namespace {

__extension__ using Uint128 = unsigned __int128;

constexpr uint64_t TenTo17 = 100'000'000'000'000'000u;
constexpr uint64_t TenTo18 = 1'000'000'000'000'000'000u;
constexpr Uint128 TenTo19 = Uint128{TenTo18} * 10;

// The leading significant digits: value = 0.d1d2…d18 × 10^exponent, digits = d1…d18.
struct LeadingDigits {
    uint64_t digits;
    int exponent;
};

bool IsWhole(Magnitude magnitude)
{
    const auto [significand, exponent] = magnitude;
    return exponent >= 0 || (exponent > -64 && (significand << (64 + exponent)) == 0);
}

int DecimalLength(uint64_t value)
{
    int length = 1;
    while (value >= 10) {
        value /= 10;
        ++length;
    }
    return length;
}

uint64_t PowerOfTenInteger(int exponent)
{
    uint64_t result = 1;
    while (exponent-- > 0)
        result *= 10;
    return result;
}

// Halves go to the even neighbour.
uint64_t DivideRoundingToEven(Uint128 dividend, uint64_t divisor)
{
    auto quotient = static_cast<uint64_t>(dividend / divisor);
    const auto twiceRemainder = static_cast<Uint128>(dividend % divisor) * 2;
    if (twiceRemainder > divisor || (twiceRemainder == divisor && (quotient & 1) != 0))
        ++quotient;
    return quotient;
}

// An extended value of 10^17 up to 10^18 rounded to the nearest integer, ties to even.
uint64_t RoundToInteger(Extended value)
{
    const auto [significand, exponent] = MagnitudeOf(value);
    return DivideRoundingToEven(significand, uint64_t{1} << -exponent);
}

// 18 digits of a value that is not a whole number below 10^19: the magnitude is scaled by
// the power of ten that gives it 18 integer digits, then rounded to an integer.
LeadingDigits ScaledDigits(Extended magnitude)
{
    const auto [significand, exponent] = MagnitudeOf(magnitude);
    const int binaryExponent = exponent + 63 - std::countl_zero(significand);
    // About floor(log10 of the magnitude), off by two at most; the loop below settles it.
    int decimalExponent = static_cast<int>((int64_t{binaryExponent} * 78913) >> 18);
    const auto scale = [&] {
        ArithmeticFlags flags;  // a magnitude brought to 18 digits neither overflows nor vanishes
        return ScaleByPowerOfTen(magnitude, 17 - decimalExponent, flags);
    };
    const Extended lowest = ExtendedFromUint64(TenTo17);
    const Extended highest = ExtendedFromUint64(TenTo18);
    Extended scaled = scale();
    // A scaling that rounds across a power of ten may swing back once; the value then
    // lies a hair below 10^17 and still rounds to 10^17 below.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int step = scaled >= highest ? 1 : scaled < lowest ? -1 : 0;
        if (step == 0)
            break;
        decimalExponent += step;
        scaled = scale();
    }
    uint64_t digits = RoundToInteger(scaled);
    if (digits >= TenTo18) {  // rounding reached the next power of ten
        digits = TenTo17;
        ++decimalExponent;
    }
    return {digits, decimalExponent + 1};
}

LeadingDigits DigitsOf(Extended magnitude)
{
    const Magnitude bits = MagnitudeOf(magnitude);
    const auto [significand, exponent] = bits;
    if (IsWhole(bits) && exponent <= 1) {
        const Uint128 value = exponent >= 0 ? Uint128{significand} << exponent : significand >> -exponent;
        if (value < TenTo18) {
            const auto integer = static_cast<uint64_t>(value);
            const int length = DecimalLength(integer);
            return {integer * PowerOfTenInteger(18 - length), length};
        }
        if (value < TenTo19) {
            // A 19-digit whole number is rounded to 18 digits first, then again to 15.
            const uint64_t digits = DivideRoundingToEven(value, 10);
            if (digits >= TenTo18)
                return {TenTo17, 20};
            return {digits, 19};
        }
    }
    return ScaledDigits(magnitude);
}

// Collects the text in place, so that a short one costs no allocation; the longest,
// "-0.000" and 15 digits or a negative exponent form, has 23 code units.
class TextBuffer {
public:
    void Put(char16_t unit) { units_[size_++] = unit; }

    void Put(std::u16string_view units)
    {
        for (const char16_t unit : units)
            Put(unit);
    }

    void Repeat(char16_t unit, std::size_t count)
    {
        while (count-- > 0)
            Put(unit);
    }

    void PutDecimal(uint64_t value)
    {
        std::array<char16_t, 20> digits{};
        std::size_t length = 0;
        do {
            digits[length++] = static_cast<char16_t>(u'0' + value % 10);
            value /= 10;
        } while (value != 0);
        while (length > 0)
            Put(digits[--length]);
    }

    std::u16string Text() const { return std::u16string(units_.data(), size_); }

private:
    std::array<char16_t, 32> units_{};
    std::size_t size_ = 0;
};

}  // namespace

std::u16string FormatNumber(Extended value, const TFormatSettings& settings)
{
    if (value.IsNaN() || IsUnnormal(value))
        return u"NAN";
    if (value.IsInfinity())
        return value.IsNegative() ? u"-INF" : u"INF";
    if (value.significand() == 0)
        return u"0";

    // The results of the calculation take this way: a whole number below 10^15 keeps all
    // its digits and has no exponent, so it comes out as its plain digits.
    const Magnitude bits = MagnitudeOf(value);
    if (IsWhole(bits) && bits.exponent < 0) {
        const uint64_t whole = bits.significand >> -bits.exponent;
        if (whole < PowerOfTenInteger(15)) {
            TextBuffer result;
            if (value.IsNegative())
                result.Put(u'-');
            result.PutDecimal(whole);
            return result.Text();
        }
    }

    const Extended magnitude = Extended::FromBits(value.BiasedExponent(), value.significand());
    auto [digits18, exponent] = DigitsOf(magnitude);

    // 15 digits, rounded by the 16th digit alone.
    uint64_t digits = digits18 / 1000;
    if ((digits18 / 100) % 10 >= 5)
        ++digits;
    if (digits == PowerOfTenInteger(15)) {
        digits = PowerOfTenInteger(14);
        ++exponent;
    }
    std::array<char16_t, 15> text{};
    for (auto it = text.rbegin(); it != text.rend(); ++it) {
        *it = static_cast<char16_t>(u'0' + digits % 10);
        digits /= 10;
    }
    std::size_t count = text.size();
    while (text[count - 1] == u'0')
        --count;
    const std::u16string_view significant(text.data(), count);

    TextBuffer result;
    if (value.IsNegative())
        result.Put(u'-');
    if (exponent > 15 || exponent < -3) {
        result.Put(significant.front());
        if (count > 1) {
            result.Put(settings.DecimalSeparator);
            result.Put(significant.substr(1));
        }
        result.Put(u'E');
        const int shown = exponent - 1;
        if (shown < 0)
            result.Put(u'-');
        result.PutDecimal(static_cast<uint64_t>(shown < 0 ? -shown : shown));
    } else if (exponent >= 1) {
        const auto integerDigits = static_cast<std::size_t>(exponent);
        result.Put(significant.substr(0, integerDigits));
        if (count < integerDigits)
            result.Repeat(u'0', integerDigits - count);
        else if (count > integerDigits) {
            result.Put(settings.DecimalSeparator);
            result.Put(significant.substr(integerDigits));
        }
    } else {
        result.Put(u'0');
        result.Put(settings.DecimalSeparator);
        result.Repeat(u'0', static_cast<std::size_t>(-exponent));
        result.Put(significant);
    }
    return result.Text();
}

}  // namespace calc
