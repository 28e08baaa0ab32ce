#include "planner/field_values.hpp"

#include <algorithm>
#include <cstddef>
#include <string>

#include "calc/digits_value.hpp"
#include "calc/errors.hpp"
#include "calc/parse_number.hpp"

namespace planner {

FieldValue ValueOf(std::u16string_view text, const calc::TFormatSettings& settings)
{
    try {
        return calc::ParseNumber(text, settings);
    } catch (const calc::EConvertError&) {
        return std::nullopt;
    }
}

FieldValue ValueOf(const ExactDecimal& value)
{
    // The text carries the digits, then as many zeros as a positive exponent asks for, and
    // p = −(its fraction digits); the zeros that lead a fraction below 1 add nothing.
    calc::DigitsValue digits;
    digits.Read(value.Digits());
    const int64_t exponent = value.Exponent();
    if (exponent > 0)
        digits.Read(std::u16string(static_cast<std::size_t>(exponent), u'0'));
    return digits.Scaled(std::min<int64_t>(exponent, 0), value.IsNegative());
}

}  // namespace planner
