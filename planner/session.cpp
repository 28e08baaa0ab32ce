/*
 * Keeps the window's last calculation beside build B and answers comparisons, worth tables and
 * charts from the two. WindowCalculated fills last_, and copies its starting texts to B while B
 * still follows; SetB ends that following for good. Until last_ is filled, the tables and charts
 * have no value and the comparison shows no figures.
 */
#include "planner/session.hpp"

#include "planner/percent_text.hpp"

namespace planner {
namespace {

// Before the window's first calculation B has nothing to be compared with: every figure "—".
Comparison NothingToCompare()
{
    const std::u16string none(NoFigure);
    Comparison comparison;
    comparison.b.fill(none);
    for (Difference& difference : comparison.differences) {
        difference.text = none;
        difference.whole = none;
    }
    return comparison;
}

}  // namespace

void Session::WindowCalculated(const BuildTexts& began, const BuildTexts& left, const calc::TFormatSettings& settings)
{
    last_ = WindowCalculation{began, left, Calculate(began, settings)};
    if (bFollows_ && last_->outcome.results[0])
        b_ = began;
}

void Session::SetB(const BuildTexts& texts)
{
    b_ = texts;
    bFollows_ = false;
}

bool Session::Stale(const BuildTexts& windowTexts) const
{
    // Compared with the texts left, not those begun with: a critical chance of 120 is clamped to
    // 100, so comparing with the 120 would call a fresh calculation stale.
    return last_ && last_->left != windowTexts;
}

const Outcome& Session::BOutcome(const calc::TFormatSettings& settings)
{
    // The texts and separator are kept as the cache's key, so changing B needs no explicit
    // clearing. The returned reference lasts until the next recalculation replaces the entry.
    if (!bCalculation_ || bCalculation_->texts != b_ || bCalculation_->separator != settings.DecimalSeparator)
        bCalculation_ = BCalculation{b_, settings.DecimalSeparator, Calculate(b_, settings)};
    return bCalculation_->outcome;
}

Comparison Session::CompareB(const calc::TFormatSettings& settings)
{
    if (!last_)
        return NothingToCompare();
    return Compare(last_->outcome, BOutcome(settings), settings.DecimalSeparator);
}

std::optional<WorthTable> Session::Worth(const calc::TFormatSettings& settings) const
{
    if (!last_)
        return std::nullopt;
    return planner::Worth(last_->left, last_->outcome, steps_, settings);
}

std::optional<WorthChart> Session::Chart(std::size_t row, const calc::TFormatSettings& settings) const
{
    if (!last_)
        return std::nullopt;
    return planner::Chart(row, steps_[row], last_->left, b_, settings);
}

}  // namespace planner
