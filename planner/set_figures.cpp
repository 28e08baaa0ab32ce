/*
 * Turns a set's outcome into the texts the planner shows, with NoFigure standing in for a result
 * that may not be shown.
 */
#include "planner/set_figures.hpp"

#include "planner/percent_text.hpp"

namespace planner {

std::array<std::u16string, ResultCount> ShownResults(const Outcome& outcome)
{
    constexpr std::size_t LastOfBase = 2;  // lbl21, written only when the base stage succeeds
    std::array<std::u16string, ResultCount> shown;
    for (std::size_t i = 0; i < ResultCount; ++i) {
        const std::optional<Shown>& result = outcome.results[i];
        // A missing third result hides even the ones written before it, while a missing expected
        // figure blanks only its own place.
        shown[i] = result && outcome.results[LastOfBase] ? result->text : std::u16string(NoFigure);
    }
    return shown;
}

std::u16string RiseAgainst(const Outcome& set, const Outcome& a, char16_t separator)
{
    const std::optional<Shown>& after = set.results[Expected];
    const std::optional<Shown>& before = a.results[Expected];
    if (!after || !before)
        return std::u16string(NoFigure);
    return RiseText(after->figure, before->figure, separator);
}

}  // namespace planner
