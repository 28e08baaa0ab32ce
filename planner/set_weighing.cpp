/*
 * Joins a set with its calculated outcome, either by running Calculate on its texts or by
 * expanding a Weighing already at hand.
 */
#include "planner/set_weighing.hpp"

namespace planner {

WeighedSet Weigh(const ItemSets& sets, SetChoice set)
{
    const SetTexts texts = sets.TextsOf(set);
    WeighedSet weighed{std::move(set), {}, texts.tooLong};
    // A set at fault keeps an empty outcome; one that is merely too long is still calculated.
    if (!texts.faulty)
        weighed.outcome = Calculate(texts.texts, sets.Settings());
    return weighed;
}

WeighedSet WeighedOf(const ItemSets& sets, SetChoice set, const Weighing& weighing)
{
    const SetTexts texts = sets.TextsOf(set);
    return {std::move(set), OutcomeOf(weighing, texts.texts, sets.Settings()), texts.tooLong};
}

std::optional<double> ExpectedOf(const WeighedSet& weighed)
{
    const std::optional<Shown>& expected = weighed.outcome.results[Expected];
    if (!expected)
        return std::nullopt;
    return expected->figure;
}

}  // namespace planner
