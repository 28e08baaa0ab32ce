/*
 * Looks up powers of ten in three tables with exponent steps of 1, 32 and 512.
 */
#include "calc/powers_of_ten.hpp"

#include <stdexcept>

namespace calc {

namespace {
#include "calc/powers_of_ten_table.inc"
}  // namespace

Extended PowerOfTen(unsigned exponent)
{
    if (exponent < 32) return kSmallPowers[exponent];
    // Exponent 0 has returned above, so the index cannot wrap; 96 reads entry 2.
    if (exponent % 32 == 0 && exponent < 512) return kMiddlePowers[exponent / 32 - 1];
    if (exponent % 512 == 0 && exponent / 512 <= 9) return kLargePowers[exponent / 512 - 1];
    throw std::out_of_range("no stored power of ten for this exponent");
}

}  // namespace calc
