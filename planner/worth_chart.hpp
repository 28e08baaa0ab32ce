#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/format_settings.hpp"
#include "planner/build_texts.hpp"

namespace planner {

// How many steps up the chart goes from each build.
inline constexpr std::size_t ChartSteps = 20;

// One point of a curve, k steps up from its build: the quantity's text (a range's two joined by
// " ~ "), what lbl29 shows and the figure behind it, NoFigure and none where the calculation wrote
// no lbl29 (and the text NoFigure where it cannot be raised). Its place in a unit box: x from 0 at
// no step to 1 at ChartSteps, y from 0 at the smallest figure of either curve to 1 at the largest
// (0.5 when they are all one), none without a figure.
struct ChartPoint {
    std::u16string raised;
    std::u16string expected;
    std::optional<double> figure;
    double x = 0;
    std::optional<double> y;
    bool marked = false;  // A as it stands: A's point at no step
};

// A's curve and B's, each ChartSteps + 1 points; B's empty where B's texts are A's, and both
// empty where the step is refused, which `refusal` then says.
struct WorthChart {
    std::vector<ChartPoint> a;
    std::vector<ChartPoint> b;
    std::u16string refusal;
};

// The expected figure as the row's quantity goes up by 0 to ChartSteps of its step, from A's
// texts (as the window's last calculation left them) and from B's; every point is a calculation.
WorthChart Chart(std::size_t row, std::u16string_view step, const BuildTexts& a, const BuildTexts& b,
                 calc::TFormatSettings settings);

}  // namespace planner
