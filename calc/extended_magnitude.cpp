/*
 * Normalizes an unsigned integer into extended form by moving its highest set bit to bit 63.
 */
#include "calc/extended_magnitude.hpp"

#include <bit>

namespace calc {

Extended ExtendedFromUint64(uint64_t value)
{
    if (value == 0)
        return Extended();
    const int shift = std::countl_zero(value);
    // 10 gives shift 60 and biased exponent 16386.
    return Extended::FromBits(static_cast<uint16_t>(ExtendedBias + 63 - shift), value << shift);
}

}  // namespace calc
