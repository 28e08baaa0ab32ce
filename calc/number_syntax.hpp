#pragma once

#include <optional>
#include <string_view>

namespace calc {

// The parts of a text that has the form of a number, before any arithmetic. The digit views
// point into the text that was split.
struct NumberParts {
    bool negative = false;
    std::u16string_view integerDigits;
    std::u16string_view fractionDigits;
    int exponent = 0;  // below 5000 in magnitude: reading stops once it reaches 500
};

// The number form, read once from left to right with the given decimal separator; empty when
// the text is not of that form.
std::optional<NumberParts> SplitNumber(std::u16string_view text, char16_t separator);

}  // namespace calc
