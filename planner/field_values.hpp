#pragma once

#include <optional>
#include <string_view>

#include "calc/extended.hpp"
#include "calc/format_settings.hpp"
#include "planner/exact_decimal.hpp"

namespace planner {

// A field's value as the calculation converts its text; empty where ParseNumber refuses it.
using FieldValue = std::optional<calc::Extended>;

// A text converted by ParseNumber with these settings.
FieldValue ValueOf(std::u16string_view text, const calc::TFormatSettings& settings);

// The text that `value` is written as (ExactDecimal::Text), converted by ParseNumber's own steps
// over that text's digits without writing it: whatever the separator, the same value.
FieldValue ValueOf(const ExactDecimal& value);

}  // namespace planner
