#include "planner/worth_table.hpp"

#include "planner/message.hpp"
#include "planner/percent_text.hpp"
#include "planner/planner_texts.hpp"

namespace planner {
namespace {

// The expected figure once the quantity is raised by the step; none when the calculation could
// not show it, or a text is not a number.
std::optional<Shown> Raised(const BuildTexts& texts, const Quantity& quantity, std::u16string_view step,
                            calc::TFormatSettings settings)
{
    const std::optional<BuildTexts> raised = RaisedBy(texts, quantity, step, settings);
    if (!raised)
        return std::nullopt;
    return Calculate(*raised, settings).results[Expected];
}

}  // namespace

WorthTable Worth(const BuildTexts& texts, const Outcome& todays, const WorthSteps& steps,
                 calc::TFormatSettings settings)
{
    WorthTable table;
    for (std::size_t i = 0; i < QuantityCount; ++i)
        table.rows[i] = {std::u16string(NoFigure), std::u16string(NoFigure), std::u16string(NoFigure), std::nullopt,
                         0, StepRefusal(Quantities()[i], steps[i], settings)};
    for (std::size_t i = 0; i < QuantityCount; ++i)
        if (!table.rows[i].refusal.empty())
            table.steps += (table.steps.empty() ? u"" : u" ") +
                           Filled(PlannerTextOf("step-refused"), Quantities()[i].caption, table.rows[i].refusal);
    const std::optional<Shown>& today = todays.results[Expected];
    if (!today) {
        table.summary = PlannerTextOf("worth-cleared");
        return table;
    }
    const double t = today->figure;
    std::array<std::optional<Shown>, QuantityCount> raised;
    for (std::size_t i = 0; i < QuantityCount; ++i)
        if (table.rows[i].refusal.empty())
            raised[i] = Raised(texts, Quantities()[i], steps[i], settings);

    // Every row is weighed in main-stat points, one point each, whatever that row's own step.
    const std::size_t main = MainStatRow();
    const std::optional<Shown> onePoint = steps[main] == DefaultStep
                                              ? raised[main]
                                              : Raised(texts, Quantities()[main], DefaultStep, settings);
    std::optional<double> mainStatRise;
    if (onePoint)
        mainStatRise = onePoint->figure - t;

    double largest = 0;
    for (std::size_t i = 0; i < QuantityCount; ++i) {
        if (!raised[i])
            continue;
        const double r = raised[i]->figure;
        WorthRow& row = table.rows[i];
        row.after = raised[i]->text;
        row.rise = RiseText(r, t, settings.DecimalSeparator);
        row.points = PointsText(r - t, mainStatRise, settings.DecimalSeparator);
        row.risePercent = RisePercent(r, t);
        if (row.risePercent && *row.risePercent > largest) {
            largest = *row.risePercent;
            table.best = i;
        }
    }
    for (WorthRow& row : table.rows)
        if (row.risePercent && *row.risePercent > 0)
            row.bar = *row.risePercent / largest;
    table.summary = table.best ? Filled(PlannerTextOf("worth-summary"), Quantities()[*table.best].caption,
                                        table.rows[*table.best].rise)
                               : std::u16string(PlannerTextOf("worth-none"));
    return table;
}

}  // namespace planner
