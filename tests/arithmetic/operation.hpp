#pragma once

// The operations the differential tests compare, and running one of them on the
// extended type under test.

#include <cstdint>
#include <string>

#include "calc/extended.hpp"
#include "tests/arithmetic/extended_bits.hpp"

enum class Operation { Add, Subtract, Multiply, Divide, ToDouble };

inline std::string NameOf(Operation operation)
{
    switch (operation) {
    case Operation::Add: return "Add";
    case Operation::Subtract: return "Subtract";
    case Operation::Multiply: return "Multiply";
    case Operation::Divide: return "Divide";
    case Operation::ToDouble: return "ToDouble";
    }
    return "?";
}

inline void PrintTo(Operation operation, std::ostream* out) { *out << NameOf(operation); }

// One result and what it raised. A double result sits in the significand field,
// with signExponent 0.
struct Outcome {
    Bits bits;
    bool overflow = false;
    bool invalid = false;
    bool divideByZero = false;
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const Outcome& outcome)
{
    out << outcome.bits;
    if (outcome.overflow) out << " overflow";
    if (outcome.invalid) out << " invalid";
    if (outcome.divideByZero) out << " divideByZero";
    return out;
}

inline std::string NameOf(calc::Rounding rounding)
{
    switch (rounding) {
    case calc::Rounding::NearestEven: return "NearestEven";
    case calc::Rounding::Upward: return "Upward";
    case calc::Rounding::Downward: return "Downward";
    }
    return "?";
}

namespace calc {
inline void PrintTo(Rounding rounding, std::ostream* out) { *out << NameOf(rounding); }
}  // namespace calc

Outcome RunExtended(Operation operation, calc::Extended a, calc::Extended b,
                    calc::Rounding rounding = calc::Rounding::NearestEven);
