#pragma once

#include "calc/extended.hpp"

namespace calc {

// The extended value nearest (ties to even) to 10^exponent, for the exponents that
// scaling by a decimal exponent combines: 0..31, 32*k for k = 1..15 and 512*k for
// k = 1..9. Powers up to 10^27 are exact. Any other exponent throws std::out_of_range.
Extended PowerOfTen(unsigned exponent);

}  // namespace calc
