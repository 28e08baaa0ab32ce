#pragma once

#include <array>
#include <optional>
#include <string>

#include "calc/format_settings.hpp"
#include "planner/build_texts.hpp"
#include "planner/outcome.hpp"
#include "planner/quantities.hpp"
#include "planner/worth_steps.hpp"

namespace planner {

// One quantity raised by its step: what lbl29 would show, the rise of the expected figure and
// that rise in main-stat points (the rise of one main-stat point, whatever that row's step), each
// NoFigure where it cannot be given. `risePercent` holds the percentage behind the rise's text;
// `bar` is that rise as a share of the table's largest rise above zero, 0 where the row's rise is
// not above zero. `refusal` says why the step is refused, empty when it is taken.
struct WorthRow {
    std::u16string after;
    std::u16string rise;
    std::u16string points;
    std::optional<double> risePercent;
    double bar = 0;
    std::u16string refusal;
};

struct WorthTable {
    std::array<WorthRow, QuantityCount> rows;
    std::optional<std::size_t> best;  // the row of the largest rise above zero
    std::u16string summary;           // one line that says which upgrade is best
    std::u16string steps;             // why each refused step is refused, row by row
};

// The table for the texts as the window's last calculation left them, given `today`, what
// Calculate gives for those texts: when it wrote lbl29, each quantity's texts raised by its step
// are calculated in turn; otherwise every figure is NoFigure. The steps are checked either way.
WorthTable Worth(const BuildTexts& texts, const Outcome& today, const WorthSteps& steps,
                 calc::TFormatSettings settings);

}  // namespace planner
