#pragma once

#include <compare>
#include <cstdint>

namespace calc {

// What one operation raised. Callers decide what each flag means to them:
// the calculation turns an overflow into EOverflow, ParseNumber into EConvertError.
struct ArithmeticFlags {
    bool overflow = false;
    bool invalid = false;
    bool divideByZero = false;
};

// The 80-bit extended format: sign, 15-bit exponent with bias 16383 and a 64-bit
// significand whose top bit is explicit. Pure software, so every CPU gives the same bits.
class Extended {
public:
    constexpr Extended() = default;  // +0

    static constexpr Extended FromBits(uint16_t signExponent, uint64_t significand)
    {
        Extended value;
        value.signExponent_ = signExponent;
        value.significand_ = significand;
        return value;
    }
    static Extended FromInt64(int64_t value);  // exact
    static Extended FromDouble(double value);  // exact; a NaN keeps its sign and payload, quieted

    // The NaN that every invalid operation gives ("real indefinite").
    static constexpr Extended DefaultNaN() { return FromBits(0xFFFF, 0xC000000000000000u); }

    constexpr uint16_t signExponent() const { return signExponent_; }
    constexpr uint64_t significand() const { return significand_; }

    constexpr bool IsNegative() const { return (signExponent_ & 0x8000) != 0; }
    constexpr uint16_t BiasedExponent() const { return signExponent_ & 0x7FFF; }
    constexpr bool IsZero() const { return BiasedExponent() == 0 && significand_ == 0; }
    constexpr bool IsInfinity() const
    {
        return BiasedExponent() == 0x7FFF && significand_ == 0x8000000000000000u;
    }
    // Also true for the encodings with the top significand bit clear under the all-ones
    // exponent, which the hardware rejects as operands just like a signalling NaN.
    constexpr bool IsNaN() const { return BiasedExponent() == 0x7FFF && !IsInfinity(); }

private:
    uint16_t signExponent_ = 0;
    uint64_t significand_ = 0;
};

// Which way an operation rounds its exact result when it is not representable. The
// calculation rounds to nearest, ties to even; the two directed ways give a value on each
// side of the exact one, so that a bound can enclose every result the calculation may reach.
// The direction is a template argument, so that the calculation's path tests none.
enum class Rounding { NearestEven, Upward, Downward };

// Each rounds the exact result in the given direction at 64 significant bits; results too
// small become subnormal or zero without a flag (rounded at the precision left there). A
// result beyond the range raises overflow and becomes an infinity, or the largest finite
// value of its sign where the direction leads back toward zero. An exact zero sum of
// opposite operands is +0, and -0 when rounding downward. A finite nonzero value divided by
// zero gives an infinity and raises divideByZero. An invalid operation (inf - inf, 0 * inf,
// 0 / 0, inf / inf, any NaN operand or an unnormal one) raises invalid and gives DefaultNaN().
template <Rounding rounding = Rounding::NearestEven>
Extended Add(Extended a, Extended b, ArithmeticFlags& flags);
template <Rounding rounding = Rounding::NearestEven>
Extended Subtract(Extended a, Extended b, ArithmeticFlags& flags);
template <Rounding rounding = Rounding::NearestEven>
Extended Multiply(Extended a, Extended b, ArithmeticFlags& flags);
template <Rounding rounding = Rounding::NearestEven>
Extended Divide(Extended a, Extended b, ArithmeticFlags& flags);
Extended Negate(Extended a);

// Rounds to a double in the given direction, by the same rules at the double's range: beyond
// it overflow is raised, as storing into a double variable does.
template <Rounding rounding = Rounding::NearestEven>
double ToDouble(Extended a, ArithmeticFlags& flags);

// -0 equals +0; a NaN is unordered with everything.
std::partial_ordering operator<=>(Extended a, Extended b);
bool operator==(Extended a, Extended b);

}  // namespace calc
