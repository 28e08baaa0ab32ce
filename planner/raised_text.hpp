#pragma once

#include <string>
#include <string_view>

#include "calc/format_settings.hpp"

namespace planner {

// The exact decimal value of a field's text plus that of step, both read as ParseNumber reads
// them, written as ExactDecimal writes it: plain digits with the settings' separator, "-" only
// when negative, no exponent, no leading zeros, however long ("1e3" raised by "1" gives "1001",
// "-0.5" gives "0.5"). Raises ParseNumber's EConvertError for the first of the two that is not
// a number.
std::u16string RaisedText(std::u16string_view text, std::u16string_view step, const calc::TFormatSettings& settings);

}  // namespace planner
