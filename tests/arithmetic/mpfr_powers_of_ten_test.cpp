// Checks every stored power of ten against MPFR's correctly rounded 10^n, computed
// apart from the generator that wrote the table.

#include <vector>

#include <gtest/gtest.h>

#include "calc/powers_of_ten.hpp"
#include "tests/arithmetic/mpfr_reference.hpp"

namespace {

TEST(PowersOfTen, AreTheNearestExtendedValues)
{
    mpfr_t power;
    mpfr_init2(power, 64);
    std::vector<unsigned> exponents;
    for (unsigned n = 0; n < 32; ++n) exponents.push_back(n);
    for (unsigned k = 1; k <= 15; ++k) exponents.push_back(32 * k);
    for (unsigned k = 1; k <= 9; ++k) exponents.push_back(512 * k);
    for (const unsigned n : exponents) {
        mpfr_ui_pow_ui(power, 10, n, MPFR_RNDN);
        EXPECT_EQ(BitsOf(calc::PowerOfTen(n)), BitsOf(MpfrReference::ToExtended(power)))
            << "10^" << n;
    }
    mpfr_clear(power);
}

}  // namespace
