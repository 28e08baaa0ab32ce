#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "calc/format_settings.hpp"
#include "planner/build_texts.hpp"
#include "planner/quantities.hpp"

namespace planner {

// What the player raises each worth row by, in the rows' order; a row's first field keys its
// step wherever the steps are kept.
using WorthSteps = std::array<std::u16string, QuantityCount>;

inline constexpr std::u16string_view DefaultStep = u"1";

WorthSteps DefaultSteps();

// Why a row's step is refused, as one sentence; empty when it is taken. A step fits its field's
// length limit; the row of a digits-only field takes digits worth at least 1, the other row any
// number ParseNumber reads with the settings, negative included.
std::u16string StepRefusal(const Quantity& quantity, std::u16string_view step, const calc::TFormatSettings& settings);

// The texts with the quantity's field, or both fields of a range, raised by the step; none where
// a text or the step is not a number.
std::optional<BuildTexts> RaisedBy(const BuildTexts& texts, const Quantity& quantity, std::u16string_view step,
                                   const calc::TFormatSettings& settings);

// The quantity's text in the texts: a range's two joined by " ~ ".
std::u16string QuantityText(const BuildTexts& texts, const Quantity& quantity);

}  // namespace planner
