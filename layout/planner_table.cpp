#include "layout/planner_table.hpp"

#include "layout/column_table.hpp"
#include "layout/control.hpp"

namespace layout {
namespace {

using enum PlannerKind;

// Each helper fills what its kind of control leaves unused; the rows below hold the rest.

constexpr PlannerControl Text(PlannerKind kind, std::string_view id, std::string_view textKey, bool hidden = false)
{
    return {kind, id, textKey, NoMaxLength, PlannerRows::Fixed, {}, {}, hidden};
}

constexpr PlannerControl TextField(std::string_view id, std::string_view labelKey, int maxLength)
{
    return {Field, id, labelKey, maxLength, PlannerRows::Fixed, {}, {}, false};
}

constexpr PlannerControl Rows(PlannerKind kind, std::string_view id, std::string_view textKey, PlannerRows rows)
{
    return {kind, id, textKey, NoMaxLength, rows, {}, {}, false};
}

constexpr PlannerControl Grid(std::string_view id, PlannerRows rows, std::span<const PlannerColumn> columns)
{
    return {Table, id, "", NoMaxLength, rows, columns, {}, false};
}

constexpr PlannerControl Choice(std::string_view id, std::string_view labelKey, std::span<const PlannerOption> options)
{
    return {Select, id, labelKey, NoMaxLength, PlannerRows::Fixed, {}, options, false};
}

constexpr PlannerCell Part(CellKind kind, std::string_view id = "", std::string_view textKey = "")
{
    return {kind, id, textKey, u""};
}

// The worth table: a row per quantity, its step, what the expected figure becomes raised by it,
// the rise with its bar, and the rise in the main stat's.
constexpr PlannerCell WorthQuantity[] = {Part(CellKind::RowCaption), Part(CellKind::BestMark, "best-{field}")};
constexpr PlannerCell WorthStep[] = {{CellKind::Step, "step-{field}", "step-name", u"1"},
                                     Part(CellKind::RangeNote, "", "step-both")};
constexpr PlannerCell WorthAfter[] = {Part(CellKind::Figure, "after-{field}")};
constexpr PlannerCell WorthRise[] = {Part(CellKind::Figure, "rise-{field}"), Part(CellKind::Bar, "bar-{field}")};
constexpr PlannerCell WorthPoints[] = {Part(CellKind::Figure, "points-{field}")};
constexpr PlannerColumn WorthColumns[] = {
    {"col-quantity", WorthQuantity}, {"col-step", WorthStep}, {"col-after", WorthAfter},
    {"col-rise", WorthRise}, {"col-points", WorthPoints},
};

// The chart's figures as a table, one row per step, which the script writes.
constexpr PlannerColumn ChartColumns[] = {{"col-times", {}}, {"col-raised", {}}, {"col-expected", {}}};

// Build B against the window: a row per result, B's, and the difference in percent and in whole
// figures with the word for it.
constexpr PlannerCell CompareResult[] = {Part(CellKind::RowCaption)};
constexpr PlannerCell CompareB[] = {Part(CellKind::Figure, "b-{result}")};
constexpr PlannerCell CompareDifference[] = {
    Part(CellKind::Figure, "d-{result}"), Part(CellKind::Figure, "dv-{result}"), Part(CellKind::Verdict, "mark-{result}")};
constexpr PlannerColumn CompareColumns[] = {
    {"col-quantity", CompareResult}, {"col-b", CompareB}, {"col-difference", CompareDifference}};

constexpr PlannerOption BuildOrders[] = {{"age", "order-age"}, {"figure", "order-figure"}};

// A kept build's name is at most as long as the planner allows one.
constexpr int LongestBuildName = 40;

constexpr PlannerControl AboveSections[] = {
    Text(KeyHint, "planner-keys", "f6"),
    Text(Status, "planner-stale", "", true),
};

constexpr PlannerControl WorthControls[] = {
    Grid("worth", PlannerRows::Quantities, WorthColumns),
    Text(Error, "steps-message", ""),
    Text(Status, "worth-summary", "worth-waiting"),
};

constexpr PlannerControl ChartControls[] = {
    Rows(Select, "worth-chart-row", "chart-row", PlannerRows::Quantities),
    Text(Chart, "worth-chart", "chart-name"),
    Grid("worth-chart-table", PlannerRows::Fixed, ChartColumns),
};

constexpr PlannerControl BuildBControls[] = {
    Text(Caption, "b-intro", "b-intro"),
    Rows(Fields, "b-{field}", "b-field-name", PlannerRows::Quantities),
    Text(Button, "b-copy", "b-copy"),
    Text(Button, "b-to-a", "b-to-a"),
    Text(Error, "b-error", ""),
    Grid("compare", PlannerRows::Results, CompareColumns),
    Text(Status, "compare-summary", ""),
};

constexpr PlannerControl KeptControls[] = {
    Text(Link, "share-link", "share-link"),
    Text(Button, "share-copy", "share-copy"),
    TextField("build-name", "build-name", LongestBuildName),
    Text(Button, "build-save", "build-save"),
    Text(Heading, "builds-heading", "builds"),
    Choice("builds-order", "builds-order", BuildOrders),
    Text(Button, "build-undo", "build-undo", true),
    Text(List, "builds", ""),
};

// The player's items: the list and its table, then each candidate swapped in alone, the best
// sets with how far their search has come, and the order of swaps to the best.
constexpr PlannerColumn SwapColumns[] = {{"col-item", {}}, {"col-for", {}}, {"col-expected", {}}, {"col-rise", {}}};

constexpr PlannerControl ItemsControls[] = {
    Text(Status, "items-status", "items-waiting"),
    Text(Items, "item-list", ""),
    Text(Button, "items-add", "items-add"),
    Text(Button, "items-keep", "items-keep", true),
    Text(Button, "items-restore", "items-restore", true),
    Text(Messages, "items-message", ""),
    Text(TextArea, "items-paste", "items-paste"),
    Text(Button, "items-import", "items-import"),
    Text(Button, "items-copy", "items-copy"),
    Text(Heading, "item-swaps-heading", "item-swaps"),
    Grid("item-swaps", PlannerRows::Fixed, SwapColumns),
    Text(Heading, "best-sets-heading", "best-sets"),
    Text(Progress, "search-progress", ""),
    Text(Button, "search-cancel", "search-cancel", true),
    Text(Note, "search-stopped", "search-stopped", true),
    Text(Status, "best-summary", ""),
    Text(Note, "sets-failed", ""),
    Text(Sets, "best-sets", ""),
    Text(Heading, "upgrade-order-heading", "upgrade-order"),
    Text(Steps, "upgrade-order", ""),
};

constexpr PlannerControl BelowSections[] = {
    Text(Messages, "planner-message", ""),
};

constexpr PlannerSection Sections[] = {
    {"worth", "worth-heading", "worth-caption", WorthControls},
    {"chart", "chart-heading", "chart-caption", ChartControls},
    {"b", "b-heading", "", BuildBControls},
    {"share", "share-heading", "", KeptControls},
    {"items", "items-heading", "items-caption", ItemsControls, PlannerTextTable::Items},
};

}  // namespace

const PlannerTable Planner{"planner", "heading", AboveSections, Sections, BelowSections};

std::vector<PlannerRow> RowsOf(PlannerRows rows)
{
    std::vector<PlannerRow> read;
    if (rows == PlannerRows::Quantities)
        for (const ColumnRow& row : ColumnRows)
            read.push_back({row.field, row.caption, row.rangeSeparator, row.rangeEnd, row.unit});
    else if (rows == PlannerRows::Results)
        for (const ColumnResult& result : ColumnResults)
            read.push_back({result.result, result.caption, "", "", ""});
    return read;
}

std::string RowId(std::string_view pattern, std::string_view rowName)
{
    std::string id(pattern);
    for (const std::string_view placeholder : {std::string_view("{field}"), std::string_view("{result}")})
        if (const std::size_t at = id.find(placeholder); at != std::string::npos)
            id.replace(at, placeholder.size(), rowName);
    return id;
}

}  // namespace layout
