#pragma once

#include <optional>
#include <string>

#include "calc/format_settings.hpp"
#include "planner/build_texts.hpp"
#include "planner/outcome.hpp"

namespace planner {

// What a kept build is worth at a glance: what lbl29 would show for its texts, its rise against
// the window's last calculation as a worth row writes one, and the figure behind lbl29 (none where
// the calculation did not write it), by which a list can be ordered.
struct BuildFigure {
    std::u16string lbl29;
    std::u16string rise;
    std::optional<double> figure;
};

// `window` is the window's last calculation, none before the first.
BuildFigure FigureOf(const BuildTexts& texts, const Outcome* window, const calc::TFormatSettings& settings);

}  // namespace planner
