#pragma once

#include <cstdint>

#include "calc/extended.hpp"

namespace calc {

// Multiplies value by 10^p (divides for negative p), in up to three rounded operations:
// by 10^(n mod 32), by 10^(32 × ((n div 32) mod 16)) and by 10^(512 × (n div 512)), n = |p|.
// A p of -5120 or less gives zero at once. p must stay below 5120.
Extended ScaleByPowerOfTen(Extended value, int64_t p, ArithmeticFlags& flags);

}  // namespace calc
