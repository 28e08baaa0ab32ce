/*
 * Sets two calculated outcomes side by side, A as the base and B as the one judged against it.
 * Compare walks the results by index, copies B's texts and has Between form each difference. The
 * summary is read from the finished difference at Expected, so it has to follow the loop. A side
 * without a figure gives NoFigure and does not stop the rest.
 */
#include "planner/comparison.hpp"

#include <cstdint>
#include <utility>

#include "calc/trunc_to_int64.hpp"
#include "planner/message.hpp"
#include "planner/percent_text.hpp"
#include "planner/planner_texts.hpp"
#include "planner/whole_difference.hpp"

namespace planner {
namespace {

// The whole number a result shows, as the calculation cut it from its figure: a written
// result's figure always fits.
std::int64_t ShownWhole(const Shown& shown)
{
    return calc::TruncToInt64(calc::Extended::FromDouble(shown.figure));
}

Difference Between(const std::optional<Shown>& a, const std::optional<Shown>& b, char16_t separator)
{
    if (!a || !b)
        return {std::u16string(NoFigure), u"", 0, std::u16string(NoFigure)};
    // Formed before the percentage test, because the whole-number difference still stands where
    // A's figure gives no percentage.
    std::u16string whole = WholeDifferenceText(ShownWhole(*b), ShownWhole(*a));
    if (!RisePercent(b->figure, a->figure))
        return {std::u16string(NoFigure), u"", 0, std::move(whole)};
    const double from = a->figure;
    const double to = b->figure;
    // Compares the figures themselves, not their whole numbers: 100.2 against 100.7 favours B
    // although both cut to 100.
    const int better = to > from ? 1 : to < from ? -1 : 0;
    const std::string_view mark = better > 0 ? "b-higher" : better < 0 ? "a-higher" : "same";
    return {RiseText(to, from, separator), std::u16string(PlannerTextOf(mark)), better, std::move(whole)};
}

}  // namespace

Comparison Compare(const Outcome& a, const Outcome& b, char16_t separator)
{
    Comparison comparison;
    comparison.error = b.error;
    for (std::size_t i = 0; i < ResultCount; ++i) {
        const std::optional<Shown>& shown = b.results[i];
        comparison.b[i] = shown ? shown->text : std::u16string(NoFigure);
        comparison.differences[i] = Between(a.results[i], shown, separator);
    }
    const Difference& expected = comparison.differences[Expected];
    comparison.summary = expected.text == NoFigure
                             ? std::u16string(PlannerTextOf("compare-none"))
                             : Filled(PlannerTextOf("compare-summary"), u"", expected.text);
    return comparison;
}

}  // namespace planner
