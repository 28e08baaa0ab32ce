#pragma once

#include <optional>
#include <string_view>

#include "planner/part_report.hpp"
#include "web/answer_json.hpp"

namespace web {

// A part's report as it crosses from the worker that runs the part to the page that merges the
// parts: one JSON text, its fields written and read in one place.
Json PartReportJson(const planner::PartReport& report);

// The report a text written by PartReportJson holds; none for any other text.
std::optional<planner::PartReport> ReadPartReport(std::u16string_view text);

}  // namespace web
