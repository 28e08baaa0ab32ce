/*
 * Runs a build's texts through Calculate and shapes the Expected result for display beside the
 * window's own outcome.
 */
#include "planner/build_figure.hpp"

#include "planner/percent_text.hpp"

namespace planner {

BuildFigure FigureOf(const BuildTexts& texts, const Outcome* window, const calc::TFormatSettings& settings)
{
    const std::optional<Shown> expected = Calculate(texts, settings).results[Expected];
    // Both texts start as NoFigure, and rise keeps it when window is null or lacks that result.
    BuildFigure figure{std::u16string(NoFigure), std::u16string(NoFigure), std::nullopt};
    if (!expected)
        return figure;
    figure.lbl29 = expected->text;
    figure.figure = expected->figure;
    if (window && window->results[Expected])
        figure.rise = RiseText(expected->figure, window->results[Expected]->figure, settings.DecimalSeparator);
    return figure;
}

}  // namespace planner
