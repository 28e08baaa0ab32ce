/*
 * Splits an extended value into its two stored fields for comparison and printing, and builds
 * values from the same fields. Comparing Bits tells apart what numeric equality does not, such as
 * +0 and -0.
 */
#pragma once

// Lets tests compare extended values bit for bit and print them readably on failure.

#include <cstdint>
#include <iomanip>
#include <ostream>

#include "calc/extended.hpp"

struct Bits {
    uint16_t signExponent = 0;
    uint64_t significand = 0;
    friend bool operator==(const Bits&, const Bits&) = default;
};

inline Bits BitsOf(calc::Extended value) { return {value.signExponent(), value.significand()}; }

inline std::ostream& operator<<(std::ostream& out, const Bits& bits)
{
    // hex and uppercase would stick to the stream, so the flags are saved and put back.
    const auto flags = out.flags();
    out << std::hex << std::uppercase << std::setfill('0') << "0x" << std::setw(4)
        << bits.signExponent << ":0x" << std::setw(16) << bits.significand;
    out.flags(flags);
    return out;
}

// The top bit of signExponent is the sign: X(0xBFFF, 1 << 63) is -1.
inline calc::Extended X(uint16_t signExponent, uint64_t significand)
{
    return calc::Extended::FromBits(signExponent, significand);
}
