#pragma once

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "calc/extended.hpp"

namespace calc {

// Shown in failure messages as the raw bits, so that a one-ulp difference is visible.
inline void PrintTo(Extended value, std::ostream* out)
{
    char text[40];
    std::snprintf(text, sizeof text, "%04x:%016llx", static_cast<unsigned>(value.signExponent()),
                  static_cast<unsigned long long>(value.significand()));
    *out << text;
}

}  // namespace calc

namespace calc::testing {

inline ::testing::AssertionResult SameBits(Extended actual, Extended expected)
{
    if (actual.signExponent() == expected.signExponent() && actual.significand() == expected.significand())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << ::testing::PrintToString(actual) << ", expected "
                                         << ::testing::PrintToString(expected);
}

inline Extended Whole(int64_t value)
{
    return Extended::FromInt64(value);
}

// The extended value nearest to numerator / denominator: both are exact, one rounding.
inline Extended Ratio(int64_t numerator, int64_t denominator)
{
    ArithmeticFlags flags;
    return Divide(Extended::FromInt64(numerator), Extended::FromInt64(denominator), flags);
}

inline Extended Sum(Extended a, Extended b)
{
    ArithmeticFlags flags;
    return Add(a, b, flags);
}

inline Extended Product(Extended a, Extended b)
{
    ArithmeticFlags flags;
    return Multiply(a, b, flags);
}

inline std::u16string NotAFloatMessage(std::u16string_view text)
{
    std::u16string message(1, u'\'');
    message.append(text);
    message.append(u"' is not a valid floating point value");
    return message;
}

// Readable in failure output; code units outside ASCII as \uXXXX.
inline std::string Printable(std::u16string_view text)
{
    std::string out;
    for (const char16_t c : text) {
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out += escaped;
        }
    }
    return out;
}

}  // namespace calc::testing
