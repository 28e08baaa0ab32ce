/*
 * Runs one operation on the extended type and gathers its bits and flags into an Outcome. The
 * arithmetic takes its rounding as a template argument, so RunExtended maps the run-time value to
 * one of three instantiations of Run.
 */
#include "tests/arithmetic/operation.hpp"

#include <bit>

namespace {

template <calc::Rounding rounding>
Outcome Run(Operation operation, calc::Extended a, calc::Extended b)
{
    // A fresh set for each call, so no flag carries over from an earlier operation.
    calc::ArithmeticFlags flags;
    Outcome outcome;
    switch (operation) {
    case Operation::Add: outcome.bits = BitsOf(calc::Add<rounding>(a, b, flags)); break;
    case Operation::Subtract: outcome.bits = BitsOf(calc::Subtract<rounding>(a, b, flags)); break;
    case Operation::Multiply: outcome.bits = BitsOf(calc::Multiply<rounding>(a, b, flags)); break;
    case Operation::Divide: outcome.bits = BitsOf(calc::Divide<rounding>(a, b, flags)); break;
    case Operation::ToDouble:
        // The operand b plays no part here. A result of 1.0 is stored as {0, 0x3FF0000000000000}.
        outcome.bits = {0, std::bit_cast<uint64_t>(calc::ToDouble<rounding>(a, flags))};
        break;
    }
    outcome.overflow = flags.overflow;
    outcome.invalid = flags.invalid;
    outcome.divideByZero = flags.divideByZero;
    return outcome;
}

}  // namespace

Outcome RunExtended(Operation operation, calc::Extended a, calc::Extended b, calc::Rounding rounding)
{
    switch (rounding) {
    case calc::Rounding::Upward: return Run<calc::Rounding::Upward>(operation, a, b);
    case calc::Rounding::Downward: return Run<calc::Rounding::Downward>(operation, a, b);
    case calc::Rounding::NearestEven: break;
    }
    return Run<calc::Rounding::NearestEven>(operation, a, b);
}
