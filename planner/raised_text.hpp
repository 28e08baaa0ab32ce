#pragma once

#include <string>
#include <string_view>

#include "calc/format_settings.hpp"

namespace planner {

// The text of the exact decimal value of a field's text, as ParseNumber reads it, plus one:
// plain digits with the settings' separator, "-" only when negative, no exponent, no leading
// zeros, however long ("1e3" gives "1001", "-0.5" gives "0.5"). Raises ParseNumber's
// EConvertError for a text that is not a number.
std::u16string RaisedText(std::u16string_view text, const calc::TFormatSettings& settings);

}  // namespace planner
