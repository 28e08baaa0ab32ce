/*
 * Finds what each quantity is worth by raising it by one, calculating again and comparing the
 * expected figure with today's. The raised results are all computed before any row is filled,
 * because every row's points need the main-stat row's rise, wherever that row stands. The best row
 * is picked while the rows are filled, and the summary is written from it.
 */
#include "planner/worth_table.hpp"

#include "planner/percent_text.hpp"
#include "planner/planner_texts.hpp"
#include "planner/raised_text.hpp"

namespace planner {
namespace {

WorthRow EmptyRow()
{
    return {std::u16string(NoFigure), std::u16string(NoFigure), std::u16string(NoFigure), std::nullopt};
}

// The expected figure once the quantity's field or fields are one higher; none when the
// calculation could not show it, or a text is not a number.
std::optional<Shown> Raised(const BuildTexts& texts, const Quantity& quantity, calc::TFormatSettings settings)
{
    BuildTexts raised = texts;
    try {
        for (const std::optional<calc::Field> field : {std::optional(quantity.first), quantity.second})
            if (field)
                raised[InputIndex(*field)] = RaisedText(texts[InputIndex(*field)], u"1", settings);
    } catch (...) {
        // A text that cannot be raised blanks this row alone; the other rows are still worked out.
        return std::nullopt;
    }
    return Calculate(raised, settings).results[Expected];
}

}  // namespace

WorthTable Worth(const BuildTexts& texts, const Outcome& todays, calc::TFormatSettings settings)
{
    WorthTable table;
    // Filling every row up front lets the early return and the skipped rows below leave valid
    // NoFigure texts behind.
    table.rows.fill(EmptyRow());
    const std::optional<Shown>& today = todays.results[Expected];
    if (!today) {
        table.summary = PlannerTextOf("worth-cleared");
        return table;
    }
    // The figures behind the texts are compared, so going from 100.2 to 100.9 counts as a rise
    // though both show as 100.
    const double t = today->figure;
    std::array<std::optional<Shown>, QuantityCount> raised;
    for (std::size_t i = 0; i < QuantityCount; ++i)
        raised[i] = Raised(texts, Quantities()[i], settings);
    std::optional<double> mainStatRise;
    if (raised[MainStatRow()])
        mainStatRise = raised[MainStatRow()]->figure - t;

    for (std::size_t i = 0; i < QuantityCount; ++i) {
        if (!raised[i])
            continue;
        const double r = raised[i]->figure;
        WorthRow& row = table.rows[i];
        row.after = raised[i]->text;
        row.rise = RiseText(r, t, settings.DecimalSeparator);
        row.points = PointsText(r - t, mainStatRise, settings.DecimalSeparator);
        row.risePercent = RisePercent(r, t);
        // Only a strictly larger rise replaces the best, so rises of 2, 5 and 5 percent keep the
        // second row. `best` is set only to rows that have a percentage, which makes reading it
        // back here valid.
        if (row.risePercent && *row.risePercent > 0 &&
            (!table.best || *row.risePercent > *table.rows[*table.best].risePercent))
            table.best = i;
    }
    table.summary = table.best ? Filled(PlannerTextOf("worth-summary"), Quantities()[*table.best].caption,
                                        table.rows[*table.best].rise)
                               : std::u16string(PlannerTextOf("worth-none"));
    return table;
}

}  // namespace planner
