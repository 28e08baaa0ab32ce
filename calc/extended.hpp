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

// Each rounds the exact result to nearest, ties to even, at 64 significant bits;
// results too small become subnormal or zero without a flag. A result beyond the range
// becomes an infinity and raises overflow; a finite nonzero value divided by zero gives an
// infinity and raises divideByZero. An invalid operation (inf - inf, 0 * inf, 0 / 0,
// inf / inf, any NaN operand or an unnormal one) raises invalid and gives DefaultNaN().
Extended Add(Extended a, Extended b, ArithmeticFlags& flags);
Extended Subtract(Extended a, Extended b, ArithmeticFlags& flags);
Extended Multiply(Extended a, Extended b, ArithmeticFlags& flags);
Extended Divide(Extended a, Extended b, ArithmeticFlags& flags);
Extended Negate(Extended a);

// Rounds to the nearest double, ties to even; a result beyond the double range
// raises overflow, as storing into a double variable does.
double ToDouble(Extended a, ArithmeticFlags& flags);

// -0 equals +0; a NaN is unordered with everything.
std::partial_ordering operator<=>(Extended a, Extended b);
bool operator==(Extended a, Extended b);

}  // namespace calc
