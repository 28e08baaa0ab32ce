#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "planner/quantities.hpp"

namespace planner {

// The worth table's steps as the player set them, kept by the kept builds' rules: one stored
// text, a JSON object of texts named after each row's first field ("edt3": "10"), changed one
// step at a time on the text as read just then, and whatever a page cannot read written back
// as it stood. Whether a step is one the table can take is for the table to say.
inline constexpr std::u16string_view KeptStepsKey = u"harnvel.steps.v1";

// Each row's stored step, none where the store holds none its field could hold.
using KeptSteps = std::array<std::optional<std::u16string>, QuantityCount>;

KeptSteps ReadKeptSteps(std::u16string_view stored);

// The stored text with one row's step set; the text to write.
std::u16string WithKeptStep(std::u16string_view stored, std::size_t row, std::u16string_view step);

}  // namespace planner
