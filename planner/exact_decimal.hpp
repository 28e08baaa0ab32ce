#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calc/format_settings.hpp"

namespace planner {

// An exact decimal value of any size: an integer of digits times a power of ten. Held in its
// shortest form (no leading zeros, no trailing zeros in the digits, zero without a sign), so two
// values are equal exactly when their members are.
class ExactDecimal {
public:
    ExactDecimal() = default;  // zero

    // The exact value of a text that ParseNumber accepts with these settings, read as it reads
    // it: "1e3" is 1000, "-0" is 0, " 42 " is 42, ".5" is 0.5. Raises ParseNumber's
    // EConvertError for a text that is not a number.
    static ExactDecimal Of(std::u16string_view text, const calc::TFormatSettings& settings);

    bool IsZero() const { return digits_.empty(); }
    bool IsNegative() const { return negative_; }
    // The integer's digits, "0" to "9", empty for zero; the value is ±digits × 10^exponent.
    const std::u16string& Digits() const { return digits_; }
    int64_t Exponent() const { return exponent_; }

    // Plain digits with the given separator, "-" only when negative, no exponent, no leading
    // zeros and no trailing zeros in the fraction: "1001", "-0.25", "0".
    std::u16string Text(char16_t separator) const;

    ExactDecimal operator-() const;
    friend ExactDecimal operator+(const ExactDecimal& a, const ExactDecimal& b);
    friend ExactDecimal operator-(const ExactDecimal& a, const ExactDecimal& b) { return a + -b; }
    friend bool operator==(const ExactDecimal&, const ExactDecimal&) = default;

private:
    ExactDecimal(bool negative, std::u16string digits, int64_t exponent);

    bool negative_ = false;
    std::u16string digits_;
    int64_t exponent_ = 0;
};

}  // namespace planner
