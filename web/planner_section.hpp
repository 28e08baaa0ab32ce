#pragma once

namespace web {

// Writes the planner's section of the page from the planner's table (layout/planner_table.hpp):
// the worth table with its steps, the chart, build B with its results and differences, the share
// link and the kept builds, all empty of figures until the script fills them. It follows the
// window in the document.
void PutPlannerSection();

}  // namespace web
