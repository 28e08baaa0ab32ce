#include "tests/arithmetic/operation.hpp"

#include <bit>

Outcome RunExtended(Operation operation, calc::Extended a, calc::Extended b)
{
    calc::ArithmeticFlags flags;
    Outcome outcome;
    switch (operation) {
    case Operation::Add: outcome.bits = BitsOf(calc::Add(a, b, flags)); break;
    case Operation::Subtract: outcome.bits = BitsOf(calc::Subtract(a, b, flags)); break;
    case Operation::Multiply: outcome.bits = BitsOf(calc::Multiply(a, b, flags)); break;
    case Operation::Divide: outcome.bits = BitsOf(calc::Divide(a, b, flags)); break;
    case Operation::ToDouble:
        outcome.bits = {0, std::bit_cast<uint64_t>(calc::ToDouble(a, flags))};
        break;
    }
    outcome.overflow = flags.overflow;
    outcome.invalid = flags.invalid;
    outcome.divideByZero = flags.divideByZero;
    return outcome;
}
