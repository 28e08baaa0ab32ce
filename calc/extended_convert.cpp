#include <bit>

#include "calc/extended_internal.hpp"

namespace calc {

using namespace detail;

namespace {

constexpr int32_t kDoubleBias = 1023;
constexpr uint64_t kDoubleFractionMask = (uint64_t{1} << 52) - 1;
constexpr uint64_t kDoubleQuietBit = uint64_t{1} << 51;
constexpr uint64_t kDoubleInfinityBits = uint64_t{0x7FF} << 52;

// magnitude * 2^power, exactly; magnitude is not zero.
Extended FromScaledInteger(bool sign, uint64_t magnitude, int32_t power)
{
    const int shift = std::countl_zero(magnitude);
    ArithmeticFlags unused;  // exact and inside the range: nothing can be raised
    return RoundAndPack<Rounding::NearestEven>(sign, kExponentBias + 63 - shift + power,
                                               magnitude << shift, 0, unused);
}

double DoubleFromBits(bool sign, uint64_t magnitudeBits)
{
    return std::bit_cast<double>((sign ? uint64_t{1} << 63 : 0) | magnitudeBits);
}

template <Rounding rounding>
double Overflow(bool sign, ArithmeticFlags& flags)
{
    flags.overflow = true;
    return DoubleFromBits(sign, OverflowsToInfinity<rounding>(sign) ? kDoubleInfinityBits
                                                                     : kDoubleInfinityBits - 1);
}

}  // namespace

Extended Extended::FromInt64(int64_t value)
{
    if (value == 0) return Zero(false);
    const auto bits = static_cast<uint64_t>(value);
    const bool sign = value < 0;
    return FromScaledInteger(sign, sign ? 0 - bits : bits, 0);
}

Extended Extended::FromDouble(double value)
{
    const auto bits = std::bit_cast<uint64_t>(value);
    const bool sign = (bits >> 63) != 0;
    const auto field = static_cast<int32_t>((bits >> 52) & 0x7FF);
    const uint64_t fraction = bits & kDoubleFractionMask;
    if (field == 0x7FF) {
        if (fraction == 0) return Infinity(sign);
        return Pack(sign, kMaxExponentField, kTopBit | (uint64_t{1} << 62) | (fraction << 11));
    }
    if (field == 0) {
        if (fraction == 0) return Zero(sign);
        return FromScaledInteger(sign, fraction, 1 - kDoubleBias - 52);
    }
    // A normal double's significand moves to the top unchanged: no normalizing or rounding.
    return Pack(sign, static_cast<uint16_t>(field - kDoubleBias + kExponentBias),
                kTopBit | (fraction << 11));
}

template <Rounding rounding>
double ToDouble(Extended a, ArithmeticFlags& flags)
{
    const Unpacked x = Unpack(a);
    switch (x.kind) {
    case Kind::Zero:
        return DoubleFromBits(x.sign, 0);
    case Kind::Infinity:
        return DoubleFromBits(x.sign, kDoubleInfinityBits);
    case Kind::NaN: {
        // A NaN keeps its sign and the top bits of its payload, quieted; a signalling one
        // and the encodings the hardware rejects raise invalid, the latter giving the
        // default NaN.
        if (!a.IsNaN() || (a.significand() & kTopBit) == 0) {
            flags.invalid = true;
            return DoubleFromBits(true, kDoubleInfinityBits | kDoubleQuietBit);
        }
        if ((a.significand() >> 62) != 3) flags.invalid = true;
        return DoubleFromBits(x.sign, kDoubleInfinityBits | kDoubleQuietBit |
                                          ((a.significand() >> 11) & kDoubleFractionMask));
    }
    case Kind::Finite:
        break;
    }

    // The double's biased exponent; at 0 or below the result is subnormal and keeps fewer
    // bits, so the shift grows and the value is still rounded only once.
    const int32_t field = x.exponent - kExponentBias + kDoubleBias;
    if (field >= 0x7FF) return Overflow<rounding>(x.sign, flags);
    const int64_t shift = 11 + (field < 1 ? 1 - int64_t{field} : 0);
    if (shift > 64) {
        // Below half the smallest subnormal: only a direction away from zero keeps anything.
        return DoubleFromBits(x.sign, RoundsUp<rounding>(x.sign, 0, 1, kTopBit) ? 1 : 0);
    }

    uint64_t kept = shift == 64 ? 0 : x.significand >> shift;
    const uint64_t lost = x.significand & (shift == 64 ? ~uint64_t{0} : (uint64_t{1} << shift) - 1);
    const uint64_t half = uint64_t{1} << (shift - 1);
    kept += RoundsUp<rounding>(x.sign, kept, lost, half) ? 1 : 0;

    // kept carries the leading one at bit 52 (or reaches it by rounding), which adds one
    // to the exponent field; a carry out of the significand moves it on correctly too.
    const uint64_t magnitude = (field < 1 ? 0 : static_cast<uint64_t>(field - 1) << 52) + kept;
    if (magnitude >= kDoubleInfinityBits) return Overflow<rounding>(x.sign, flags);
    return DoubleFromBits(x.sign, magnitude);
}

template double ToDouble<Rounding::NearestEven>(Extended, ArithmeticFlags&);
template double ToDouble<Rounding::Upward>(Extended, ArithmeticFlags&);
template double ToDouble<Rounding::Downward>(Extended, ArithmeticFlags&);

}  // namespace calc
