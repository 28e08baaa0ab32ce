#include "planner/best_sets.hpp"

#include "planner/count_text.hpp"
#include "planner/item_texts.hpp"
#include "planner/set_figures.hpp"
#include "planner/swaps.hpp"

namespace planner {

BestSets BestSetsOf(const SetSearch& search, const Outcome& a)
{
    const ItemSets& sets = search.Sets();
    BestSets shown;
    for (const WeighedSet& weighed : search.Best())
        shown.sets.push_back({shown.sets.size() + 1, ShownResults(weighed.outcome),
                              RiseAgainst(weighed.outcome, a, sets.Settings().DecimalSeparator),
                              SwapsText(sets.Items(), sets.Space(), weighed.set), !weighed.tooLong, weighed.set});
    shown.failed = Filled(ItemText("sets-failed"), u"", CountText(search.Failed()));
    if (search.TooMany())
        shown.summary = ItemText("sets-too-many");
    else if (shown.sets.empty() && search.Finished())
        shown.summary = ItemText("sets-none");
    else if (!shown.sets.empty() && shown.sets.front().set == sets.Space().Worn() && search.Finished())
        shown.summary = ItemText("worn-best");
    shown.progress = Filled(ItemText("search-progress"), CountText(search.Weighed()), CountText(search.Total()));
    shown.stopped = search.Stopped() && !search.Finished();
    return shown;
}

}  // namespace planner
