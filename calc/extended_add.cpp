#include <utility>

#include "calc/extended_internal.hpp"
#include "calc/extended_wide.hpp"

namespace calc {

using namespace detail;

namespace {

// Both finite and nonzero; a has the larger exponent.
template <Rounding rounding>
Extended AddMagnitudes(Unpacked a, Unpacked b, ArithmeticFlags& flags)
{
    const auto distance = static_cast<unsigned>(a.exponent - b.exponent);
    // Within 64 bits of each other, b's bits all fit the 128 and nothing is lost; the shifts
    // are written so that a distance of 0 needs no branch of its own.
    const Wide aligned = distance < 64 ? Wide{b.significand >> distance, (b.significand << 1) << (63 - distance)}
                                       : ShiftRightJam128({b.significand, 0}, distance);
    bool carry = false;
    const Wide sum = Add128({a.significand, 0}, aligned, carry);
    // A carry out shifts the sum right by one, its lost bit jammed into the lowest; without a
    // branch, as sums carry about as often as not.
    const uint64_t c = carry ? 1 : 0;
    const uint64_t high = (sum.high >> c) | (c << 63);
    const uint64_t low = (sum.low >> c) | ((sum.high & c) << 63) | (sum.low & c);
    return RoundAndPack<rounding>(a.sign, a.exponent + static_cast<int32_t>(c), high, low, flags);
}

// Both finite and nonzero, of opposite signs.
template <Rounding rounding>
Extended SubtractMagnitudes(Unpacked a, Unpacked b, ArithmeticFlags& flags)
{
    const bool aSmaller = a.exponent < b.exponent ||
                          (a.exponent == b.exponent && a.significand < b.significand);
    if (aSmaller) std::swap(a, b);
    if (a.exponent == b.exponent && a.significand == b.significand)
        return Zero(rounding == Rounding::Downward);

    const auto distance = static_cast<unsigned>(a.exponent - b.exponent);
    const Wide aligned = ShiftRightJam128({b.significand, 0}, distance);
    Wide difference = Subtract128({a.significand, 0}, aligned);
    // Normalizing by more than one bit happens only for exponents at most one apart, where
    // the alignment lost nothing, so the shifted difference is still exact.
    const unsigned shift = CountLeadingZeros128(difference);
    difference = ShiftLeft128(difference, shift);
    return RoundAndPack<rounding>(a.sign, a.exponent - static_cast<int32_t>(shift),
                                  difference.high, difference.low, flags);
}

}  // namespace

template <Rounding rounding>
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
    if (x.kind == Kind::Zero && y.kind == Kind::Zero)
        return Zero(rounding == Rounding::Downward ? x.sign || y.sign : x.sign && y.sign);
    if (y.kind == Kind::Zero) return RoundAndPack<rounding>(x.sign, x.exponent, x.significand, 0, flags);
    if (x.kind == Kind::Zero) return RoundAndPack<rounding>(y.sign, y.exponent, y.significand, 0, flags);

    if (x.sign != y.sign) return SubtractMagnitudes<rounding>(x, y, flags);
    if (x.exponent < y.exponent) std::swap(x, y);
    return AddMagnitudes<rounding>(x, y, flags);
}

template <Rounding rounding>
Extended Subtract(Extended a, Extended b, ArithmeticFlags& flags)
{
    return Add<rounding>(a, Negate(b), flags);
}

template Extended Add<Rounding::NearestEven>(Extended, Extended, ArithmeticFlags&);
template Extended Add<Rounding::Upward>(Extended, Extended, ArithmeticFlags&);
template Extended Add<Rounding::Downward>(Extended, Extended, ArithmeticFlags&);
template Extended Subtract<Rounding::NearestEven>(Extended, Extended, ArithmeticFlags&);
template Extended Subtract<Rounding::Upward>(Extended, Extended, ArithmeticFlags&);
template Extended Subtract<Rounding::Downward>(Extended, Extended, ArithmeticFlags&);

Extended Negate(Extended a)
{
    return Extended::FromBits(static_cast<uint16_t>(a.signExponent() ^ 0x8000), a.significand());
}

}  // namespace calc
