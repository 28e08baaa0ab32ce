#pragma once

#include <string>

#include "calc/extended.hpp"
#include "calc/format_settings.hpp"

namespace calc {

// The general form with at most 15 significant digits, as a result label shows it.
std::u16string FormatNumber(Extended value, const TFormatSettings& settings);

}  // namespace calc
