#pragma once

// 128-bit helpers for the extended type, in plain 64-bit arithmetic, so that every compiler
// and CPU gives the same bits.

#include <bit>
#include <cstdint>

namespace calc::detail {

struct Wide {
    uint64_t high = 0;
    uint64_t low = 0;
};

inline Wide Add128(Wide a, Wide b, bool& carryOut)
{
    Wide sum;
    sum.low = a.low + b.low;
    const uint64_t carry = sum.low < a.low ? 1 : 0;
    sum.high = a.high + b.high + carry;
    carryOut = sum.high < a.high || (carry != 0 && sum.high == a.high);
    return sum;
}

// Requires a >= b.
inline Wide Subtract128(Wide a, Wide b)
{
    Wide difference;
    difference.low = a.low - b.low;
    const uint64_t borrow = a.low < b.low ? 1 : 0;
    difference.high = a.high - b.high - borrow;
    return difference;
}

inline Wide ShiftLeft128(Wide a, unsigned count)
{
    if (count == 0) return a;
    if (count >= 64) return {a.low << (count - 64), 0};
    return {(a.high << count) | (a.low >> (64 - count)), a.low << count};
}

// Shifts right and ORs every bit shifted out into the lowest bit ("jamming"), so a
// later rounding still sees that the value was inexact.
inline Wide ShiftRightJam128(Wide a, unsigned count)
{
    if (count == 0) return a;
    if (count >= 128) return {0, (a.high | a.low) != 0 ? 1u : 0u};
    Wide shifted;
    uint64_t lost;
    if (count >= 64) {
        const unsigned inner = count - 64;
        shifted = {0, inner == 0 ? a.high : a.high >> inner};
        lost = a.low | (inner == 0 ? 0 : a.high << (64 - inner));
    } else {
        shifted = {a.high >> count, (a.low >> count) | (a.high << (64 - count))};
        lost = a.low << (64 - count);
    }
    if (lost != 0) shifted.low |= 1;
    return shifted;
}

inline unsigned CountLeadingZeros128(Wide a)
{
    return a.high != 0 ? static_cast<unsigned>(std::countl_zero(a.high))
                       : 64 + static_cast<unsigned>(std::countl_zero(a.low));
}

// The product from 32-bit halves, which every compiler can do.
inline Wide Multiply64To128ByHalves(uint64_t a, uint64_t b)
{
    const uint64_t mask = 0xFFFFFFFFu;
    const uint64_t aLow = a & mask, aHigh = a >> 32;
    const uint64_t bLow = b & mask, bHigh = b >> 32;
    const uint64_t lowLow = aLow * bLow;
    const uint64_t lowHigh = aLow * bHigh;
    const uint64_t highLow = aHigh * bLow;
    const uint64_t highHigh = aHigh * bHigh;
    const uint64_t middle = (lowLow >> 32) + (lowHigh & mask) + (highLow & mask);
    return {highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32),
            (middle << 32) | (lowLow & mask)};
}

inline Wide Multiply64To128(uint64_t a, uint64_t b)
{
#ifdef __SIZEOF_INT128__
    // GCC and Clang multiply in one instruction where the CPU has one, a quarter of the halves'
    // work; the bits are the same.
    __extension__ using Product = unsigned __int128;
    const Product product = static_cast<Product>(a) * b;
    return {static_cast<uint64_t>(product >> 64), static_cast<uint64_t>(product)};
#else
    return Multiply64To128ByHalves(a, b);
#endif
}

// Divides numerator by divisor, giving the 64-bit quotient and the remainder.
// Requires divisor's top bit set and numerator.high < divisor, so the quotient fits.
// Long division in base 2^32 with two estimated digits, each corrected at most twice.
inline uint64_t Divide128By64(Wide numerator, uint64_t divisor, uint64_t& remainder)
{
    const uint64_t base = uint64_t{1} << 32;
    const uint64_t divisorHigh = divisor >> 32;
    const uint64_t divisorLow = divisor & (base - 1);

    auto digit = [&](uint64_t top, uint64_t next) {
        uint64_t q = top / divisorHigh;
        uint64_t rest = top - q * divisorHigh;
        while (q >= base || q * divisorLow > ((rest << 32) | next)) {
            --q;
            rest += divisorHigh;
            if (rest >= base) break;
        }
        return q;
    };

    const uint64_t next1 = numerator.low >> 32;
    const uint64_t next0 = numerator.low & (base - 1);
    const uint64_t quotient1 = digit(numerator.high, next1);
    const uint64_t partial = ((numerator.high << 32) | next1) - quotient1 * divisor;
    const uint64_t quotient0 = digit(partial, next0);
    remainder = ((partial << 32) | next0) - quotient0 * divisor;
    return (quotient1 << 32) | quotient0;
}

}  // namespace calc::detail
