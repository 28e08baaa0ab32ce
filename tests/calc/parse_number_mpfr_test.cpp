// A text of at most 19 digits with a scale p between -27 and 27 converts to the extended
// value nearest to its exact decimal value. MPFR gives the exact rounding at 64 bits.
#include <cstdint>
#include <iostream>
#include <random>
#include <string>

#include <gmp.h>
#include <mpfr.h>

#include <gtest/gtest.h>

#include "calc/parse_number.hpp"
#include "extended_testing.hpp"

namespace calc {
namespace {

// The nearest extended value to ±integer × 10^p, rounded once by MPFR.
Extended Nearest(bool negative, uint64_t integer, int p)
{
    // Zero has no leading one bit to normalise, so the exponent formula below cannot serve it. The
    // sign is kept, because SameBits tells -0 from 0.
    if (integer == 0)
        return negative ? Negate(Extended()) : Extended();
    mpz_t scaled, power;
    mpz_inits(scaled, power, nullptr);
    // Needs an unsigned long of 64 bits, as does mpz_get_ui below.
    mpz_set_ui(scaled, integer);
    mpz_ui_pow_ui(power, 10, static_cast<unsigned long>(p < 0 ? -p : p));
    mpfr_t rounded;
    mpfr_init2(rounded, 64);
    // Both branches keep the value exact, as an integer or as a fraction, until the single
    // rounding in mpfr_set_z or mpfr_set_q. Turning the power into a float first would round
    // twice.
    if (p >= 0) {
        mpz_mul(scaled, scaled, power);
        mpfr_set_z(rounded, scaled, MPFR_RNDN);
    } else {
        mpq_t ratio;
        mpq_init(ratio);
        mpq_set_num(ratio, scaled);
        mpq_set_den(ratio, power);
        // GMP requires a fraction in lowest terms before other mpq operations use it.
        mpq_canonicalize(ratio);
        mpfr_set_q(rounded, ratio, MPFR_RNDN);
        mpq_clear(ratio);
    }
    mpz_t significand;
    mpz_init(significand);
    // The significand comes back as a 64-bit integer with its top bit set, which is the layout
    // FromBits takes. For the value 1 it is 2^63 with exponent -63, so the biased exponent is
    // 16383 + 63 - 63 = 16383.
    const long exponent = mpfr_get_z_2exp(significand, rounded);
    const Extended result = Extended::FromBits(
        static_cast<uint16_t>((negative ? 0x8000 : 0) + 16383 + 63 + exponent), mpz_get_ui(significand));
    mpz_clear(significand);
    mpfr_clear(rounded);
    mpz_clears(scaled, power, nullptr);
    return result;
}

TEST(ParseNumberAgainstMpfr, ShortTextsWithSmallScalesAreNearest)
{
    constexpr uint64_t seed = 20261215;
    std::cout << "random seed " << seed << '\n';
    std::mt19937_64 random(seed);
    // Plain modulo instead of a standard distribution, whose results differ between libraries; the
    // seed alone then fixes the texts.
    const auto below = [&](int bound) { return static_cast<int>(random() % static_cast<uint64_t>(bound)); };
    const TFormatSettings settings[] = {{u'.'}, {u','}};

    int failures = 0;
    // Ten failures end the run, which keeps a broken parser from flooding the log.
    for (int round = 0; round < 200'000 && failures < 10; ++round) {
        const TFormatSettings& format = settings[round % 2];
        const int digitCount = 1 + below(19);
        const int fractionCount = below(digitCount + 1);
        const int p = below(55) - 27;
        // Offsets the fraction digits so that the text is worth integer × 10^p. With digits 1234,
        // two of them in the fraction, and p = 3, the text is 12.34e5, which is 1234e3.
        const int exponent = p + fractionCount;

        std::u16string text(static_cast<std::size_t>(below(3)), u' ');
        const int sign = below(3);
        if (sign > 0)
            text += sign == 1 ? u'-' : u'+';
        uint64_t integer = 0;
        for (int i = 0; i < digitCount; ++i) {
            // Leading zeros and runs of nines and zeros find the carries.
            const int pick = below(4);
            const int digit = pick == 0 ? 0 : pick == 1 ? 9 : below(10);
            // With no fraction digits this index is never reached and no separator is written;
            // when all digits are fraction digits, the text starts with the separator.
            if (i == digitCount - fractionCount)
                text += format.DecimalSeparator;
            text += static_cast<char16_t>(u'0' + digit);
            integer = integer * 10 + static_cast<uint64_t>(digit);
        }
        // A zero exponent may be left out, and is written in about a quarter of such texts to
        // cover forms like e0 and E+0.
        if (exponent != 0 || below(4) == 0) {
            text += below(2) == 0 ? u'e' : u'E';
            if (exponent < 0)
                text += u'-';
            else if (below(2) == 0)
                text += u'+';
            for (const char c : std::to_string(exponent < 0 ? -exponent : exponent))
                text += static_cast<char16_t>(c);
        }
        text.append(static_cast<std::size_t>(below(3)), u' ');

        const Extended expected = Nearest(sign == 1, integer, p);
        const auto outcome = testing::SameBits(ParseNumber(text, format), expected);
        if (!outcome) {
            ++failures;
            ADD_FAILURE() << testing::Printable(text) << ": " << outcome.message();
        }
    }
}

}  // namespace
}  // namespace calc
