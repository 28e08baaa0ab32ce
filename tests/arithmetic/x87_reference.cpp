/*
 * Performs one operation in hardware through long double and reports its bits and exception flags
 * as an Outcome. Operands and results cross over as raw bytes, so no conversion can round them.
 * RunX87 changes the thread's floating-point environment: it clears the exceptions, sets the
 * rounding, and returns with rounding to nearest.
 */
#include "tests/arithmetic/x87_reference.hpp"

#include <bit>
#include <cfenv>
#include <cstring>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "the x87 reference needs long double to be the 80-bit extended format");

long double ToLongDouble(calc::Extended value)
{
    // The value takes 10 bytes, significand first and then sign and exponent; long double may be
    // larger, and the zero fill gives its padding a defined content.
    unsigned char bytes[sizeof(long double)] = {};
    const uint64_t significand = value.significand();
    const uint16_t signExponent = value.signExponent();
    std::memcpy(bytes, &significand, 8);
    std::memcpy(bytes + 8, &signExponent, 2);
    long double result;
    std::memcpy(&result, bytes, sizeof result);
    return result;
}

calc::Extended FromLongDouble(long double value)
{
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &value, sizeof value);
    uint64_t significand;
    uint16_t signExponent;
    std::memcpy(&significand, bytes, 8);
    std::memcpy(&signExponent, bytes + 8, 2);
    return calc::Extended::FromBits(signExponent, significand);
}

namespace {

int ModeOf(calc::Rounding rounding)
{
    switch (rounding) {
    case calc::Rounding::Upward: return FE_UPWARD;
    case calc::Rounding::Downward: return FE_DOWNWARD;
    case calc::Rounding::NearestEven: break;
    }
    return FE_TONEAREST;
}

}  // namespace

Outcome RunX87(Operation operation, calc::Extended a, calc::Extended b, calc::Rounding rounding)
{
    // volatile keeps each operation at run time, between clearing and reading the flags.
    volatile long double x = ToLongDouble(a);
    volatile long double y = ToLongDouble(b);
    Outcome outcome;
    std::feclearexcept(FE_ALL_EXCEPT);
    std::fesetround(ModeOf(rounding));
    if (operation == Operation::ToDouble) {
        // The narrowing is the operation under test: it rounds once, from 64 to 53 bits, in the
        // mode just set.
        volatile double narrowed = static_cast<double>(x);
        outcome.bits = {0, std::bit_cast<uint64_t>(static_cast<double>(narrowed))};
    } else {
        volatile long double result = 0;
        switch (operation) {
        case Operation::Add: result = x + y; break;
        case Operation::Subtract: result = x - y; break;
        case Operation::Multiply: result = x * y; break;
        case Operation::Divide: result = x / y; break;
        case Operation::ToDouble: break;
        }
        outcome.bits = BitsOf(FromLongDouble(result));
    }
    // Changing the rounding mode leaves the exception flags as they are, so they can still be read
    // below. The mode set is to nearest, whatever the caller had before.
    std::fesetround(FE_TONEAREST);
    outcome.overflow = std::fetestexcept(FE_OVERFLOW) != 0;
    outcome.invalid = std::fetestexcept(FE_INVALID) != 0;
    outcome.divideByZero = std::fetestexcept(FE_DIVBYZERO) != 0;
    return outcome;
}
