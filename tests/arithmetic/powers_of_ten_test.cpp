/*
 * Checks small powers of ten against a running product, and which exponents the lookup accepts or
 * rejects.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "calc/powers_of_ten.hpp"
#include "tests/arithmetic/extended_bits.hpp"

namespace {

// Up to 10^27 the powers are exact, so repeated exact multiplication must meet the table.
TEST(PowersOfTen, SmallPowersAreExactProductsOfTen)
{
    const calc::Extended ten = calc::Extended::FromInt64(10);
    calc::Extended power = calc::Extended::FromInt64(1);
    for (unsigned exponent = 0; exponent <= 27; ++exponent) {
        EXPECT_EQ(BitsOf(calc::PowerOfTen(exponent)), BitsOf(power)) << "10^" << exponent;
        calc::ArithmeticFlags flags;
        // 10^27 is 5^27 * 2^27 and 5^27 fits in 63 bits, while 5^28 needs 66. The last pass does
        // compute 10^28, but nothing compares it.
        power = calc::Multiply(power, ten, flags);
    }
}

TEST(PowersOfTen, OnlyTheStoredExponentsAreServed)
{
    for (unsigned exponent : {32u, 480u, 512u, 4608u}) {
        EXPECT_NO_THROW(calc::PowerOfTen(exponent)) << exponent;
    }
    // 544 is a multiple of 32 past 480, and 5120 the next multiple of 512 after 4608.
    for (unsigned exponent : {33u, 500u, 544u, 5120u, 4609u}) {
        EXPECT_THROW(calc::PowerOfTen(exponent), std::out_of_range) << exponent;
    }
}

}  // namespace
