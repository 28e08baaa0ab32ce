#pragma once

#include <array>
#include <optional>
#include <string>

#include "calc/format_settings.hpp"
#include "planner/build_texts.hpp"
#include "planner/outcome.hpp"
#include "planner/quantities.hpp"

namespace planner {

// One quantity raised by one: what lbl29 would show, the rise of the expected figure and that
// rise in main-stat points, each NoFigure where it cannot be given. `rise` holds the percentage
// behind the rise's text, for drawing its bar.
struct WorthRow {
    std::u16string after;
    std::u16string rise;
    std::u16string points;
    std::optional<double> risePercent;
};

struct WorthTable {
    std::array<WorthRow, QuantityCount> rows;
    std::optional<std::size_t> best;  // the row of the largest rise above zero
    std::u16string summary;           // one line that says which upgrade is best
};

// The table for the texts as the window's last calculation left them, given `today`, what
// Calculate gives for those texts: when it wrote lbl29, each quantity's raised texts are
// calculated in turn; otherwise every figure is NoFigure. The core's figures are kept.
WorthTable Worth(const BuildTexts& texts, const Outcome& today, calc::TFormatSettings settings);

}  // namespace planner
