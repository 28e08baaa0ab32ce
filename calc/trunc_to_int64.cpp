#include "calc/trunc_to_int64.hpp"

#include "calc/errors.hpp"
#include "calc/extended_magnitude.hpp"

namespace calc {

int64_t TruncToInt64(Extended value)
{
    const std::optional<int64_t> whole = TryTruncToInt64(value);
    if (!whole)
        throw EInvalidOp();
    return *whole;
}

std::optional<int64_t> TryTruncToInt64(Extended value)
{
    if (value.IsNaN() || value.IsInfinity() || IsUnnormal(value))
        return std::nullopt;
    const auto [significand, exponent] = MagnitudeOf(value);
    if (exponent > 0)
        return std::nullopt;  // 2^64 or more
    // exponent is at most 0 here; a select rather than branches, as the figures vary at random.
    const int shift = -exponent;
    const uint64_t whole = shift >= 64 ? 0 : significand >> shift;
    const uint64_t limit = value.IsNegative() ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1;
    if (whole > limit)
        return std::nullopt;
    // Wraps modulo 2^64, which gives -2^63 for the one magnitude 2^63 that a negative value may have.
    return value.IsNegative() ? static_cast<int64_t>(0 - whole) : static_cast<int64_t>(whole);
}

}  // namespace calc
