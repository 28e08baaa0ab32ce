#include "calc/extended_internal.hpp"
#include "calc/extended_wide.hpp"

namespace calc::detail {

template <Rounding rounding>
Extended RoundAndPack(bool sign, int32_t exponent, uint64_t significand, uint64_t extra,
                      ArithmeticFlags& flags)
{
    if (exponent <= 0) {
        // Subnormal: shift to the fixed exponent of the subnormal range first, so the
        // value is rounded only once, at the precision that is left there.
        const int64_t shift = 1 - int64_t{exponent};
        const Wide shifted = ShiftRightJam128({significand, extra},
                                              shift > 128 ? 128u : static_cast<unsigned>(shift));
        uint64_t rounded = shifted.high;
        if (RoundsUp<rounding>(sign, rounded, shifted.low, kTopBit)) ++rounded;
        // Rounding up to the smallest normal sets the top bit; its exponent field is 1.
        return Pack(sign, (rounded & kTopBit) != 0 ? 1 : 0, rounded);
    }
    if (RoundsUp<rounding>(sign, significand, extra, kTopBit)) {
        ++significand;
        if (significand == 0) {
            significand = kTopBit;
            ++exponent;
        }
    }
    if (exponent >= kMaxExponentField) {
        flags.overflow = true;
        if (OverflowsToInfinity<rounding>(sign)) return Infinity(sign);
        return Pack(sign, kMaxExponentField - 1, ~uint64_t{0});
    }
    return Pack(sign, static_cast<uint16_t>(exponent), significand);
}

template Extended RoundAndPack<Rounding::NearestEven>(bool, int32_t, uint64_t, uint64_t, ArithmeticFlags&);
template Extended RoundAndPack<Rounding::Upward>(bool, int32_t, uint64_t, uint64_t, ArithmeticFlags&);
template Extended RoundAndPack<Rounding::Downward>(bool, int32_t, uint64_t, uint64_t, ArithmeticFlags&);

}  // namespace calc::detail
