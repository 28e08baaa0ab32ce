#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "calc/extended.hpp"

namespace calc {

// ParseNumber's arithmetic, apart from its syntax: the digits of a number, read in order as one
// integer (times 10, plus the digit, each rounded), then scaled by 10^p and given its sign.
class DigitsValue {
public:
    // Reads further digits, "0" to "9" only, after those read so far.
    void Read(std::u16string_view digits);

    // The integer read times 10^p, negated when negative; empty when an operation went beyond
    // the extended range, where ParseNumber refuses the text.
    std::optional<Extended> Scaled(int64_t p, bool negative) const;

private:
    // While the integer stays below 2^64 every step is exact, so it is kept in a plain
    // integer until then.
    uint64_t exact_ = 0;
    bool inExtended_ = false;
    Extended value_;
    ArithmeticFlags flags_;
};

}  // namespace calc
