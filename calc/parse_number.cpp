#include "calc/parse_number.hpp"

#include <cstdint>
#include <optional>

#include "calc/digits_value.hpp"
#include "calc/errors.hpp"
#include "calc/number_syntax.hpp"

namespace calc {

Extended ParseNumber(std::u16string_view text, const TFormatSettings& settings)
{
    const std::optional<NumberParts> parts = SplitNumber(text, settings.DecimalSeparator);
    if (!parts)
        throw EConvertError::NotAFloat(text);

    // Every digit, the separator left out, is read as one integer.
    DigitsValue digits;
    digits.Read(parts->integerDigits);
    digits.Read(parts->fractionDigits);
    const int64_t p = parts->exponent - static_cast<int64_t>(parts->fractionDigits.size());
    const std::optional<Extended> value = digits.Scaled(p, parts->negative);
    if (!value)
        throw EConvertError::NotAFloat(text);
    return *value;
}

}  // namespace calc
