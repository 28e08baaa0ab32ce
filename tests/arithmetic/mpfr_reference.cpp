/*
 * Computes one operation in MPFR and reports it as the bits and flags of an Outcome. Run loads
 * both operands exactly, lets MPFR round once to 64 or 53 bits, and has Confine fit the result
 * into the target's exponent range before the bits are taken out. MPFR's flags and exponent range
 * are shared library state, so Run clears the flags before the operation and Confine puts the
 * range back.
 */
#include "tests/arithmetic/mpfr_reference.hpp"

#include <bit>
#include <stdexcept>

namespace {

constexpr long kExtendedBias = 16383;

// MPFR writes x = m * 2^e with 0.5 <= m < 1. The largest extended value is below 2^16384
// and the smallest subnormal is 2^-16445 = 0.5 * 2^-16444; for doubles the same reading
// gives 1024 and -1073.
struct Range {
    mpfr_exp_t emin;
    mpfr_exp_t emax;
};
constexpr Range kExtendedRange{-16444, 16384};
constexpr Range kDoubleRange{-1073, 1024};

mpfr_rnd_t ModeOf(calc::Rounding rounding)
{
    switch (rounding) {
    case calc::Rounding::Upward: return MPFR_RNDU;
    case calc::Rounding::Downward: return MPFR_RNDD;
    case calc::Rounding::NearestEven: break;
    }
    return MPFR_RNDN;
}

// Rounds an unbounded result into the range, the subnormals rounded once at their precision.
int Confine(mpfr_ptr value, int ternary, Range range, mpfr_rnd_t mode)
{
    const mpfr_exp_t savedMin = mpfr_get_emin();
    const mpfr_exp_t savedMax = mpfr_get_emax();
    mpfr_set_emin(range.emin);
    mpfr_set_emax(range.emax);
    // The ternary value tells on which side of the exact result the first rounding fell. Without
    // it, a value that only looks like a tie at the shorter subnormal precision would be rounded a
    // second time as if it were one. The range check goes first, as it settles overflow.
    ternary = mpfr_check_range(value, ternary, mode);
    ternary = mpfr_subnormalize(value, ternary, mode);
    mpfr_set_emin(savedMin);
    mpfr_set_emax(savedMax);
    return ternary;
}

}  // namespace

MpfrReference::MpfrReference()
{
    mpfr_inits2(64, a_, b_, result_, static_cast<mpfr_ptr>(nullptr));
    mpfr_init2(narrow_, 53);
}

MpfrReference::~MpfrReference()
{
    mpfr_clears(a_, b_, result_, narrow_, static_cast<mpfr_ptr>(nullptr));
}

void MpfrReference::FromExtended(mpfr_ptr target, calc::Extended value)
{
    const int sign = value.IsNegative() ? -1 : 1;
    if (value.IsNaN()) {
        mpfr_set_nan(target);
    } else if (value.IsInfinity()) {
        mpfr_set_inf(target, sign);
    } else if (value.IsZero()) {
        mpfr_set_zero(target, sign);
    } else {
        // Field 0 has the same scale as field 1. For 1.0 the field is 16383 and the significand
        // 2^63, giving 2^63 * 2^-63.
        const long field = value.BiasedExponent() == 0 ? 1 : value.BiasedExponent();
        mpfr_set_uj_2exp(target, value.significand(), field - kExtendedBias - 63, MPFR_RNDN);
        if (sign < 0) mpfr_neg(target, target, MPFR_RNDN);
    }
}

calc::Extended MpfrReference::ToExtended(mpfr_srcptr value)
{
    const uint16_t sign = mpfr_signbit(value) ? uint16_t{0x8000} : uint16_t{0};
    if (mpfr_nan_p(value)) return calc::Extended::DefaultNaN();
    if (mpfr_inf_p(value)) return calc::Extended::FromBits(static_cast<uint16_t>(sign | 0x7FFF), uint64_t{1} << 63);
    if (mpfr_zero_p(value)) return calc::Extended::FromBits(sign, 0);

    mpfr_t scaled;
    mpfr_init2(scaled, 64);
    mpfr_abs(scaled, value, MPFR_RNDN);
    const mpfr_exp_t exponent = mpfr_get_exp(scaled);
    mpfr_set_exp(scaled, 64);  // now an integer in [2^63, 2^64)
    uint64_t significand = mpfr_get_uj(scaled, MPFR_RNDN);
    mpfr_clear(scaled);

    // MPFR's mantissa is below 1, so its exponent is one higher than the format's: 1.0 has
    // exponent 1 and gets field 1 + 16383 - 1 = 16383.
    long field = exponent + kExtendedBias - 1;
    if (field <= 0) {
        // For the smallest subnormal the exponent is -16444, field is -62 and shift is 63, which
        // turns 2^63 into 1. Testing shift >= 64 first keeps the shift in the mask defined.
        const long shift = 1 - field;
        if (shift >= 64 || (significand & ((uint64_t{1} << shift) - 1)) != 0) {
            throw std::logic_error("MPFR value was not subnormalized");
        }
        significand >>= shift;
        field = 0;
    }
    return calc::Extended::FromBits(static_cast<uint16_t>(sign | field), significand);
}

Outcome MpfrReference::Run(Operation operation, calc::Extended a, calc::Extended b,
                           calc::Rounding rounding)
{
    const mpfr_rnd_t mode = ModeOf(rounding);
    FromExtended(a_, a);
    FromExtended(b_, b);
    mpfr_clear_flags();
    Outcome outcome;
    if (operation == Operation::ToDouble) {
        Confine(narrow_, mpfr_set(narrow_, a_, mode), kDoubleRange, mode);
        outcome.bits = {0, std::bit_cast<uint64_t>(mpfr_get_d(narrow_, mode))};
    } else {
        int ternary = 0;
        switch (operation) {
        case Operation::Add: ternary = mpfr_add(result_, a_, b_, mode); break;
        case Operation::Subtract: ternary = mpfr_sub(result_, a_, b_, mode); break;
        case Operation::Multiply: ternary = mpfr_mul(result_, a_, b_, mode); break;
        case Operation::Divide: ternary = mpfr_div(result_, a_, b_, mode); break;
        case Operation::ToDouble: break;
        }
        Confine(result_, ternary, kExtendedRange, mode);
        outcome.bits = BitsOf(ToExtended(result_));
    }
    // Read only after Confine, whose range check is what raises overflow for the narrower format.
    outcome.overflow = mpfr_overflow_p() != 0;
    outcome.invalid = mpfr_nanflag_p() != 0;
    outcome.divideByZero = mpfr_divby0_p() != 0;
    return outcome;
}
