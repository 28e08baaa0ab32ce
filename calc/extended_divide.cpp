#include "calc/extended_internal.hpp"
#include "calc/extended_wide.hpp"

namespace calc {

using namespace detail;

template <Rounding rounding>
Extended Divide(Extended a, Extended b, ArithmeticFlags& flags)
{
    const Unpacked x = Unpack(a);
    const Unpacked y = Unpack(b);
    const bool sign = x.sign != y.sign;
    if (x.kind == Kind::NaN || y.kind == Kind::NaN) return InvalidOperation(flags);
    if (x.kind == Kind::Infinity) {
        if (y.kind == Kind::Infinity) return InvalidOperation(flags);
        return Infinity(sign);
    }
    if (y.kind == Kind::Infinity) return Zero(sign);
    if (y.kind == Kind::Zero) {
        if (x.kind == Kind::Zero) return InvalidOperation(flags);
        flags.divideByZero = true;
        return Infinity(sign);
    }
    if (x.kind == Kind::Zero) return Zero(sign);

    // Place the dividend so the first 64 quotient bits start with a one: with the
    // smaller significand on top the quotient is sigA * 2^64 / sigB, else sigA * 2^63 / sigB.
    Wide numerator{x.significand, 0};
    int32_t exponent = x.exponent - y.exponent + kExponentBias - 1;
    if (x.significand >= y.significand) {
        numerator = {x.significand >> 1, x.significand << 63};
        ++exponent;
    }
    uint64_t remainder = 0;
    const uint64_t quotient = Divide128By64(numerator, y.significand, remainder);
    // 64 more quotient bits, then whatever remains is only whether the division was exact.
    uint64_t rest = 0;
    uint64_t extra = Divide128By64({remainder, 0}, y.significand, rest);
    if (rest != 0) extra |= 1;
    return RoundAndPack<rounding>(sign, exponent, quotient, extra, flags);
}

template Extended Divide<Rounding::NearestEven>(Extended, Extended, ArithmeticFlags&);
template Extended Divide<Rounding::Upward>(Extended, Extended, ArithmeticFlags&);
template Extended Divide<Rounding::Downward>(Extended, Extended, ArithmeticFlags&);

}  // namespace calc
