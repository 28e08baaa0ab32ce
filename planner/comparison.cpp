#include "planner/comparison.hpp"

#include "planner/message.hpp"
#include "planner/percent_text.hpp"
#include "planner/planner_texts.hpp"

namespace planner {
namespace {

Difference Between(const std::optional<Shown>& a, const std::optional<Shown>& b, char16_t separator)
{
    if (!a || !b || !RisePercent(b->figure, a->figure))
        return {std::u16string(NoFigure), u"", 0};
    const double from = a->figure;
    const double to = b->figure;
    const int better = to > from ? 1 : to < from ? -1 : 0;
    const std::string_view mark = better > 0 ? "b-higher" : better < 0 ? "a-higher" : "same";
    return {RiseText(to, from, separator), std::u16string(PlannerTextOf(mark)), better};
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
