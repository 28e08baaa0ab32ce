/*
 * Copies a search's counts and end flags into a report, reducing each best set to its choices in
 * the same order.
 */
#include "planner/part_report.hpp"

namespace planner {

PartReport ReportOf(const BoundedSearch& search)
{
    PartReport report;
    for (const WeighedSet& set : search.Best())
        report.best.push_back(set.set);
    report.settled = search.Settled();
    report.weighed = search.Weighed();
    report.failed = search.Failed();
    report.finished = search.Finished();
    report.stopped = search.Stopped();
    return report;
}

}  // namespace planner
