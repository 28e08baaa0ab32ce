#include "calc/digits_value.hpp"

#include <limits>

#include "calc/extended_magnitude.hpp"
#include "calc/scale_by_power_of_ten.hpp"

namespace calc {

namespace {

// Scaling up by 10^p for p below 20 is one multiplication by an exact power; when the product
// stays below 2^64 it is exact too, and integer arithmetic gives the same value faster.
std::optional<uint64_t> ExactlyScaled(uint64_t integer, int64_t p)
{
    if (p < 0 || p >= 20)
        return std::nullopt;
    uint64_t power = 1;
    for (int64_t i = 0; i < p; ++i)
        power *= 10;
    if (integer > std::numeric_limits<uint64_t>::max() / power)
        return std::nullopt;
    return integer * power;
}

}  // namespace

void DigitsValue::Read(std::u16string_view digits)
{
    const Extended ten = ExtendedFromUint64(10);
    for (const char16_t c : digits) {
        // Past the extended range the text is invalid whatever follows.
        if (flags_.overflow)
            return;
        const auto digit = static_cast<unsigned>(c - u'0');
        if (!inExtended_) {
            if (exact_ <= (std::numeric_limits<uint64_t>::max() - digit) / 10) {
                exact_ = exact_ * 10 + digit;
                continue;
            }
            value_ = ExtendedFromUint64(exact_);
            inExtended_ = true;
        }
        value_ = Add(Multiply(value_, ten, flags_), ExtendedFromUint64(digit), flags_);
    }
}

std::optional<Extended> DigitsValue::Scaled(int64_t p, bool negative) const
{
    if (flags_.overflow)
        return std::nullopt;
    Extended value;
    const std::optional<uint64_t> exact = inExtended_ ? std::nullopt : ExactlyScaled(exact_, p);
    if (exact) {
        value = ExtendedFromUint64(*exact);
    } else {
        ArithmeticFlags flags;
        value = ScaleByPowerOfTen(inExtended_ ? value_ : ExtendedFromUint64(exact_), p, flags);
        if (flags.overflow)
            return std::nullopt;
    }
    return negative ? Negate(value) : value;
}

}  // namespace calc
