#pragma once

#include <array>
#include <optional>
#include <string>

#include "calc/format_settings.hpp"
#include "planner/build_texts.hpp"

namespace planner {

// What one result of a calculation became: the text written and the figure behind it before
// it was cut.
struct Shown {
    std::u16string text;
    double figure;
};

// A calculation over one build's texts: each result it wrote (none where it failed before
// writing it) and what a failure says, as the window's dialogs would say it; empty when the
// calculation wrote all four.
struct Outcome {
    std::array<std::optional<Shown>, ResultCount> results;
    std::u16string error;
};

// The core's calculation over the texts, as the window would run it from its start state, by
// the set path (Weigh): the texts themselves are never rewritten, and the core's three figures
// and its format settings are never touched, so the window's last calculation keeps its figures
// whatever the planner calculates, on any thread.
Outcome Calculate(const BuildTexts& texts, calc::TFormatSettings settings);

}  // namespace planner
