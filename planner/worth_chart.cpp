/*
 * Builds the curves of a worth chart and scales them into one unit box. The step is checked first,
 * since a refused one ends the work with both curves empty. Each curve then raises its build's
 * texts again and again, and the vertical places come last because they need the extremes of both
 * curves together.
 */
#include "planner/worth_chart.hpp"

#include <algorithm>
#include <utility>

#include "planner/outcome.hpp"
#include "planner/percent_text.hpp"
#include "planner/quantities.hpp"
#include "planner/worth_steps.hpp"

namespace planner {
namespace {

ChartPoint PointOf(std::u16string raised, const std::optional<Shown>& expected, std::size_t k)
{
    ChartPoint point;
    point.raised = std::move(raised);
    point.expected = expected ? expected->text : std::u16string(NoFigure);
    if (expected)
        point.figure = expected->figure;
    // The casts keep the fraction: k = 5 of 20 gives 0.25, where whole-number division would give
    // 0 for every k below 20.
    point.x = static_cast<double>(k) / static_cast<double>(ChartSteps);
    return point;
}

// The build's curve: each point's texts are the last point's raised by the step once more.
std::vector<ChartPoint> Curve(const Quantity& quantity, std::u16string_view step, const BuildTexts& texts,
                              calc::TFormatSettings settings)
{
    std::vector<ChartPoint> curve;
    std::optional<BuildTexts> raised = texts;
    for (std::size_t k = 0; k <= ChartSteps; ++k) {
        if (k > 0)
            raised = RaisedBy(*raised, quantity, step, settings);
        if (!raised) {
            // Nothing is left to raise after a failure, so blank points fill the rest from the
            // same k: a failure at k = 3 adds 18 of them and the curve still has 21.
            for (; k <= ChartSteps; ++k)
                curve.push_back(PointOf(std::u16string(NoFigure), std::nullopt, k));
            break;
        }
        curve.push_back(PointOf(QuantityText(*raised, quantity), Calculate(*raised, settings).results[Expected], k));
    }
    return curve;
}

// Places each figure between the smallest and the largest of both curves.
void PlaceFigures(WorthChart& chart)
{
    std::optional<double> lowest;
    std::optional<double> highest;
    for (const std::vector<ChartPoint>* curve : {&chart.a, &chart.b})
        for (const ChartPoint& point : *curve)
            if (point.figure) {
                lowest = std::min(lowest.value_or(*point.figure), *point.figure);
                highest = std::max(highest.value_or(*point.figure), *point.figure);
            }
    // A point with a figure means the first pass set both bounds. Figures 100, 150 and 200 land at
    // 0, 0.5 and 1; equal bounds would divide zero by zero, hence the fixed middle.
    for (std::vector<ChartPoint>* curve : {&chart.a, &chart.b})
        for (ChartPoint& point : *curve)
            if (point.figure)
                point.y = *highest > *lowest ? (*point.figure - *lowest) / (*highest - *lowest) : 0.5;
}

}  // namespace

WorthChart Chart(std::size_t row, std::u16string_view step, const BuildTexts& a, const BuildTexts& b,
                 calc::TFormatSettings settings)
{
    const Quantity& quantity = Quantities()[row];
    WorthChart chart;
    chart.refusal = StepRefusal(quantity, step, settings);
    if (!chart.refusal.empty())
        return chart;
    chart.a = Curve(quantity, step, a, settings);
    chart.a.front().marked = true;
    if (b != a)
        chart.b = Curve(quantity, step, b, settings);
    PlaceFigures(chart);
    return chart;
}

}  // namespace planner
