/*
 * Multiplies two extended values: special operands are settled first, then the significands are
 * multiplied to 128 bits, normalized and handed to RoundAndPack with the rounding mode fixed at
 * compile time.
 */
#include "calc/extended_internal.hpp"
#include "calc/extended_wide.hpp"

namespace calc {

using namespace detail;

template <Rounding rounding>
Extended Multiply(Extended a, Extended b, ArithmeticFlags& flags)
{
    const Unpacked x = Unpack(a);
    const Unpacked y = Unpack(b);
    const bool sign = x.sign != y.sign;
    // The order matters: NaN goes first, and infinity times zero must be caught before either
    // operand's own rule could answer.
    if (x.kind == Kind::NaN || y.kind == Kind::NaN) return InvalidOperation(flags);
    if (x.kind == Kind::Infinity || y.kind == Kind::Infinity) {
        if (x.kind == Kind::Zero || y.kind == Kind::Zero) return InvalidOperation(flags);
        return Infinity(sign);
    }
    if (x.kind == Kind::Zero || y.kind == Kind::Zero) return Zero(sign);

    // Both significands lie in [2^63, 2^64), so the product has its top bit at 127 or 126.
    // Normalized without a branch, which would go either way at random.
    const Wide product = Multiply64To128(x.significand, y.significand);
    const unsigned shift = 1 - static_cast<unsigned>(product.high >> 63);
    // Shifting low in two steps keeps each count below 64; a single shift by 64 - shift would be
    // undefined when shift is 0.
    const uint64_t high = (product.high << shift) | ((product.low >> 1) >> (63 - shift));
    // For 1 × 1 the product is 2^126, so shift is 1 and the exponent comes out as the bias again.
    const int32_t exponent = x.exponent + y.exponent - kExponentBias + 1 - static_cast<int32_t>(shift);
    return RoundAndPack<rounding>(sign, exponent, high, product.low << shift, flags);
}

template Extended Multiply<Rounding::NearestEven>(Extended, Extended, ArithmeticFlags&);
template Extended Multiply<Rounding::Upward>(Extended, Extended, ArithmeticFlags&);
template Extended Multiply<Rounding::Downward>(Extended, Extended, ArithmeticFlags&);

}  // namespace calc
