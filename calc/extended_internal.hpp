#pragma once

// What the operations of the extended type share: taking a value apart into a
// normalized significand and an unbounded exponent, and rounding one back.

#include <bit>
#include <cstdint>

#include "calc/extended.hpp"

namespace calc::detail {

inline constexpr int32_t kExponentBias = 16383;
inline constexpr int32_t kMaxExponentField = 0x7FFF;
inline constexpr uint64_t kTopBit = uint64_t{1} << 63;

enum class Kind { Zero, Finite, Infinity, NaN };

// A finite value is significand / 2^63 * 2^(exponent - kExponentBias) with the top bit
// of significand set; the exponent goes below 1 for subnormal values.
struct Unpacked {
    Kind kind = Kind::Zero;
    bool sign = false;
    int32_t exponent = 0;
    uint64_t significand = 0;
};

// Every encoding the hardware rejects as an operand (NaNs, and the unnormal, pseudo-NaN
// and pseudo-infinity encodings) comes back as Kind::NaN. A subnormal with its top bit
// set ("pseudo-denormal") is read, as the hardware reads it, with exponent 1.
inline Unpacked Unpack(Extended value)
{
    Unpacked result;
    result.sign = value.IsNegative();
    const int32_t field = value.BiasedExponent();
    const uint64_t significand = value.significand();
    if (field == kMaxExponentField) {
        result.kind = value.IsInfinity() ? Kind::Infinity : Kind::NaN;
        return result;
    }
    if (field == 0) {
        if (significand == 0) return result;
        const int shift = std::countl_zero(significand);
        result.kind = Kind::Finite;
        result.exponent = 1 - shift;
        result.significand = significand << shift;
        return result;
    }
    if ((significand & kTopBit) == 0) {
        result.kind = Kind::NaN;
        return result;
    }
    result.kind = Kind::Finite;
    result.exponent = field;
    result.significand = significand;
    return result;
}

constexpr Extended Pack(bool sign, uint16_t exponentField, uint64_t significand)
{
    return Extended::FromBits(static_cast<uint16_t>((sign ? 0x8000 : 0) | exponentField),
                              significand);
}

constexpr Extended Zero(bool sign) { return Pack(sign, 0, 0); }
constexpr Extended Infinity(bool sign) { return Pack(sign, kMaxExponentField, kTopBit); }

// Whether a magnitude cut to its kept bits goes up by one unit in the last place: lost is
// what was cut off and half is half a unit on the same scale, so lost == half is a tie, which
// kept's lowest bit decides. Directed, any loss moves the magnitude away from zero only on
// the side the direction points to.
template <Rounding rounding>
constexpr bool RoundsUp(bool sign, uint64_t kept, uint64_t lost, uint64_t half)
{
    // Bitwise, not short-circuit: the calculation's operands round either way at random, and a
    // branch here would be mispredicted about half the time.
    if constexpr (rounding == Rounding::NearestEven)
        return (lost > half) | ((lost == half) & ((kept & 1) != 0));
    else if constexpr (rounding == Rounding::Upward)
        return lost != 0 && !sign;
    else
        return lost != 0 && sign;
}

// Whether a result beyond the range becomes an infinity rather than the largest finite value.
template <Rounding rounding>
constexpr bool OverflowsToInfinity(bool sign)
{
    return rounding == Rounding::NearestEven || (rounding == Rounding::Upward) != sign;
}

// RoundAndPack below the normal range: the exact value is rounded once, at the precision left
// to a subnormal. Requires exponent <= 0.
template <Rounding rounding>
Extended RoundAndPackSubnormal(bool sign, int32_t exponent, uint64_t significand, uint64_t extra);

// Rounds (significand + extra / 2^64) / 2^63 * 2^(exponent - kExponentBias) in the given
// direction. Requires significand's top bit set. Below the normal range the exact value is
// rounded once at the precision left to a subnormal; beyond the range overflow is raised.
// Inline, as every operation ends in it.
template <Rounding rounding>
inline Extended RoundAndPack(bool sign, int32_t exponent, uint64_t significand, uint64_t extra,
                             ArithmeticFlags& flags)
{
    if (exponent <= 0)
        return RoundAndPackSubnormal<rounding>(sign, exponent, significand, extra);
    significand += RoundsUp<rounding>(sign, significand, extra, kTopBit) ? 1 : 0;
    if (significand == 0) {  // rounded up from all ones
        significand = kTopBit;
        ++exponent;
    }
    if (exponent >= kMaxExponentField) {
        flags.overflow = true;
        if (OverflowsToInfinity<rounding>(sign)) return Infinity(sign);
        return Pack(sign, kMaxExponentField - 1, ~uint64_t{0});
    }
    return Pack(sign, static_cast<uint16_t>(exponent), significand);
}

inline Extended InvalidOperation(ArithmeticFlags& flags)
{
    flags.invalid = true;
    return Extended::DefaultNaN();
}

}  // namespace calc::detail
