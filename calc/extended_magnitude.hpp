#pragma once

#include <algorithm>
#include <cstdint>

#include "calc/extended.hpp"

namespace calc {

// A finite extended value's magnitude as read from its bits: significand × 2^exponent.
// The number texts work on these whole-number parts directly, without rounding.
struct Magnitude {
    uint64_t significand;
    int exponent;
};

constexpr int ExtendedBias = 16383;

// A biased exponent of 0 reads as 1, as the hardware reads subnormals and pseudo-denormals.
constexpr Magnitude MagnitudeOf(Extended value)
{
    const int biased = std::max<int>(value.BiasedExponent(), 1);
    return {value.significand(), biased - ExtendedBias - 63};
}

// A nonzero exponent below the all-ones one with the top significand bit clear: an encoding
// the hardware refuses as an operand, so the number texts treat it as not a number.
constexpr bool IsUnnormal(Extended value)
{
    const uint16_t biased = value.BiasedExponent();
    return biased != 0 && biased != 0x7FFF && (value.significand() >> 63) == 0;
}

// Exact: every 64-bit unsigned integer fits the 64-bit significand.
Extended ExtendedFromUint64(uint64_t value);

}  // namespace calc
