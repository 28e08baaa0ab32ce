/*
 * Adds, subtracts and negates extended values with integer operations. Add settles NaN, infinite
 * and zero operands first, so the magnitude helpers get only finite nonzero ones; it then picks
 * the helper by comparing signs. Both helpers align the smaller operand in 128 bits and leave the
 * final rounding to RoundAndPack. Subtract is Add with the second operand negated.
 */
#include <utility>

#include "calc/extended_internal.hpp"
#include "calc/extended_wide.hpp"

namespace calc {

using namespace detail;

namespace {

// Both finite and nonzero; a has the larger exponent.
Extended AddMagnitudes(Unpacked a, Unpacked b, ArithmeticFlags& flags)
{
    const auto distance = static_cast<unsigned>(a.exponent - b.exponent);
    // The significand sits in the high half, so a shift of up to 64 places keeps all its bits.
    const Wide aligned = ShiftRightJam128({b.significand, 0}, distance);
    bool carry = false;
    Wide sum = Add128({a.significand, 0}, aligned, carry);
    int32_t exponent = a.exponent;
    if (carry) {
        sum = ShiftRightJam128(sum, 1);
        // The carry is the bit above the 128, and after the shift its place is the top bit. For 1
        // + 1 the sum wraps to zero with a carry, giving the top bit alone and an exponent one
        // higher.
        sum.high |= kTopBit;
        ++exponent;
    }
    return RoundAndPack(a.sign, exponent, sum.high, sum.low, flags);
}

// Both finite and nonzero, of opposite signs.
Extended SubtractMagnitudes(Unpacked a, Unpacked b, ArithmeticFlags& flags)
{
    const bool aSmaller = a.exponent < b.exponent ||
                          (a.exponent == b.exponent && a.significand < b.significand);
    // With the larger magnitude in a, the difference cannot wrap and a.sign is the sign of the
    // result: 1 + (-3) becomes -(3 - 1).
    if (aSmaller) std::swap(a, b);
    // Equal magnitudes cancel to +0. Past this point the difference is nonzero, so there is a
    // leading one to normalize to.
    if (a.exponent == b.exponent && a.significand == b.significand) return Zero(false);

    const auto distance = static_cast<unsigned>(a.exponent - b.exponent);
    const Wide aligned = ShiftRightJam128({b.significand, 0}, distance);
    Wide difference = Subtract128({a.significand, 0}, aligned);
    // Normalizing by more than one bit happens only for exponents at most one apart, where
    // the alignment lost nothing, so the shifted difference is still exact.
    const unsigned shift = CountLeadingZeros128(difference);
    difference = ShiftLeft128(difference, shift);
    return RoundAndPack(a.sign, a.exponent - static_cast<int32_t>(shift), difference.high,
                        difference.low, flags);
}

}  // namespace

Extended Add(Extended a, Extended b, ArithmeticFlags& flags)
{
    Unpacked x = Unpack(a);
    Unpacked y = Unpack(b);
    if (x.kind == Kind::NaN || y.kind == Kind::NaN) return InvalidOperation(flags);
    if (x.kind == Kind::Infinity) {
        if (y.kind == Kind::Infinity && x.sign != y.sign) return InvalidOperation(flags);
        return Infinity(x.sign);
    }
    if (y.kind == Kind::Infinity) return Infinity(y.sign);
    // The sum of two zeros is -0 only when both are negative.
    if (x.kind == Kind::Zero && y.kind == Kind::Zero) return Zero(x.sign && y.sign);
    if (y.kind == Kind::Zero) return RoundAndPack(x.sign, x.exponent, x.significand, 0, flags);
    if (x.kind == Kind::Zero) return RoundAndPack(y.sign, y.exponent, y.significand, 0, flags);

    if (x.sign != y.sign) return SubtractMagnitudes(x, y, flags);
    // Only AddMagnitudes needs this order; SubtractMagnitudes sorts its operands itself, by
    // significand too.
    if (x.exponent < y.exponent) std::swap(x, y);
    return AddMagnitudes(x, y, flags);
}

Extended Subtract(Extended a, Extended b, ArithmeticFlags& flags)
{
    // Negating first also gives zeros their right sign: -0 - (+0) becomes -0 + -0, which is -0.
    return Add(a, Negate(b), flags);
}

Extended Negate(Extended a)
{
    return Extended::FromBits(static_cast<uint16_t>(a.signExponent() ^ 0x8000), a.significand());
}

}  // namespace calc
