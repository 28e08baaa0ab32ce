#include "calc/scale_by_power_of_ten.hpp"

#include "calc/powers_of_ten.hpp"

namespace calc {

Extended ScaleByPowerOfTen(Extended value, int64_t p, ArithmeticFlags& flags)
{
    if (p <= -5120)
        return Extended();
    const auto n = static_cast<unsigned>(p < 0 ? -p : p);
    const auto apply = [&](unsigned exponent) {
        value = p > 0 ? Multiply(value, PowerOfTen(exponent), flags)
                      : Divide(value, PowerOfTen(exponent), flags);
    };
    // A factor of 10^0 is exact and changes nothing, so it is left out.
    if (n % 32 != 0)
        apply(n % 32);
    if ((n / 32) % 16 != 0)
        apply(32 * ((n / 32) % 16));
    if (n / 512 != 0)
        apply(512 * (n / 512));
    return value;
}

}  // namespace calc
