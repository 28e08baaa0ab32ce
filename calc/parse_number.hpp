#pragma once

#include <string_view>

#include "calc/extended.hpp"
#include "calc/format_settings.hpp"

namespace calc {

// Converts a field's text to an extended value; raises EConvertError naming the whole text
// when it is not a number or lies beyond the extended range.
Extended ParseNumber(std::u16string_view text, const TFormatSettings& settings);

}  // namespace calc
