#pragma once

#include <optional>

#include "calc/format_settings.hpp"
#include "planner/build_texts.hpp"
#include "planner/comparison.hpp"
#include "planner/outcome.hpp"
#include "planner/worth_chart.hpp"
#include "planner/worth_steps.hpp"
#include "planner/worth_table.hpp"

namespace planner {

// The window's last "계산": the texts it began with, the texts it left (the critical chance
// clamped) and what it gave. The planner's tables are of this calculation.
struct WindowCalculation {
    BuildTexts began;
    BuildTexts left;
    Outcome outcome;
};

// What the planner knows between the player's steps: the window's last calculation, the step of
// each worth row, and build B with whether it still follows the window. Until the player makes B their own (types into it,
// loads a build or a link into it, or copies the window's values into it), B takes the texts each
// of the window's calculations began with, when that calculation showed its first result.
class Session {
public:
    // A calculation of the window has finished.
    void WindowCalculated(const BuildTexts& began, const BuildTexts& left, const calc::TFormatSettings& settings);

    // B as the player made it; from now on it no longer follows the window.
    void SetB(const BuildTexts& texts);

    const std::optional<WindowCalculation>& Last() const { return last_; }
    const BuildTexts& B() const { return b_; }
    bool BFollowsWindow() const { return bFollows_; }

    // Whether the window's fields no longer hold what its last calculation left; never before the
    // first calculation.
    bool Stale(const BuildTexts& windowTexts) const;

    // B against the window's last calculation; before the first one, nothing to compare with.
    Comparison CompareB(const calc::TFormatSettings& settings);

    // The worth rows' steps, each taking effect at once for the last calculation.
    const WorthSteps& Steps() const { return steps_; }
    void SetStep(std::size_t row, std::u16string_view step) { steps_[row] = step; }

    // The worth table and one row's chart of the last calculation; none before the first.
    std::optional<WorthTable> Worth(const calc::TFormatSettings& settings) const;
    std::optional<WorthChart> Chart(std::size_t row, const calc::TFormatSettings& settings) const;

private:
    const Outcome& BOutcome(const calc::TFormatSettings& settings);

    std::optional<WindowCalculation> last_;
    WorthSteps steps_ = DefaultSteps();
    BuildTexts b_ = StartTexts();
    bool bFollows_ = true;

    // B's last calculation, with the texts and separator it had: a new calculation of the window
    // compares the same B again without calculating it again.
    struct BCalculation {
        BuildTexts texts;
        char16_t separator;
        Outcome outcome;
    };
    std::optional<BCalculation> bCalculation_;
};

}  // namespace planner
