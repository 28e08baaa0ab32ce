#include "calc/extended_internal.hpp"
#include "calc/extended_wide.hpp"

namespace calc::detail {

template <Rounding rounding>
Extended RoundAndPackSubnormal(bool sign, int32_t exponent, uint64_t significand, uint64_t extra)
{
    // Shift to the fixed exponent of the subnormal range first, so the value is rounded only
    // once, at the precision that is left there.
    const int64_t shift = 1 - int64_t{exponent};
    const Wide shifted = ShiftRightJam128({significand, extra}, shift > 128 ? 128u : static_cast<unsigned>(shift));
    uint64_t rounded = shifted.high;
    if (RoundsUp<rounding>(sign, rounded, shifted.low, kTopBit)) ++rounded;
    // Rounding up to the smallest normal sets the top bit; its exponent field is 1.
    return Pack(sign, (rounded & kTopBit) != 0 ? 1 : 0, rounded);
}

template Extended RoundAndPackSubnormal<Rounding::NearestEven>(bool, int32_t, uint64_t, uint64_t);
template Extended RoundAndPackSubnormal<Rounding::Upward>(bool, int32_t, uint64_t, uint64_t);
template Extended RoundAndPackSubnormal<Rounding::Downward>(bool, int32_t, uint64_t, uint64_t);

}  // namespace calc::detail
