#include "layout/planner_table.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "layout/layout_table.hpp"
#include "planner/build_link.hpp"
#include "planner/item_texts.hpp"
#include "planner/planner_texts.hpp"

namespace {

using layout::PlannerControl;

// Every control of the planner, above, in and below its sections.
std::vector<const PlannerControl*> AllControls()
{
    std::vector<const PlannerControl*> controls;
    for (const PlannerControl& control : layout::Planner.above)
        controls.push_back(&control);
    for (const layout::PlannerSection& section : layout::Planner.sections)
        for (const PlannerControl& control : section.controls)
            controls.push_back(&control);
    for (const PlannerControl& control : layout::Planner.below)
        controls.push_back(&control);
    return controls;
}

// The ids a pattern gives, one per row where it stands for rows.
void AddIds(std::vector<std::string>& ids, std::string_view pattern, layout::PlannerRows rows, bool eachField)
{
    if (pattern.empty())
        return;
    if (rows == layout::PlannerRows::Fixed) {
        ids.emplace_back(pattern);
        return;
    }
    for (const layout::PlannerRow& row : layout::RowsOf(rows)) {
        ids.push_back(layout::RowId(pattern, row.name));
        if (eachField && !row.rangeEnd.empty())
            ids.push_back(layout::RowId(pattern, row.rangeEnd));
    }
}

// Every id the planner's controls give, with its sections' headings and captions.
std::vector<std::string> AllIds()
{
    std::vector<std::string> ids{std::string(layout::Planner.id) + "-heading"};
    for (const layout::PlannerSection& section : layout::Planner.sections) {
        ids.push_back(std::string(section.id) + "-heading");
        if (!section.captionKey.empty())
            ids.push_back(std::string(section.id) + "-caption");
    }
    for (const PlannerControl* control : AllControls()) {
        // Build B's fields are the one control with an id per row; a table or a choice has one of its own.
        const bool fields = control->kind == layout::PlannerKind::Fields;
        AddIds(ids, control->id, fields ? control->rows : layout::PlannerRows::Fixed, fields);
        for (const layout::PlannerColumn& column : control->columns)
            for (const layout::PlannerCell& cell : column.cells)
                AddIds(ids, cell.id, control->rows, false);
    }
    return ids;
}

// The keys of a run of controls.
std::vector<std::string_view> KeysOf(std::span<const PlannerControl> controls)
{
    std::vector<std::string_view> keys;
    for (const PlannerControl& control : controls) {
        keys.push_back(control.textKey);
        for (const layout::PlannerColumn& column : control.columns) {
            keys.push_back(column.titleKey);
            for (const layout::PlannerCell& cell : column.cells)
                keys.push_back(cell.textKey);
        }
        for (const layout::PlannerOption& option : control.options)
            keys.push_back(option.textKey);
    }
    return keys;
}

// A key that names no text would leave its control blank without a word: each names one of the
// table of texts its section names, the controls above and below the sections the planner's own.
TEST(PlannerTable, NamesOnlyTextsThePlannerHas)
{
    const auto expectTexts = [](const std::vector<std::string_view>& keys, layout::PlannerTextTable table) {
        for (const std::string_view key : keys) {
            if (!key.empty()) {
                EXPECT_FALSE((table == layout::PlannerTextTable::Items ? planner::ItemTextOf(key)
                                                                        : planner::PlannerTextOf(key))
                                 .empty())
                    << key;
            }
        }
    };
    std::vector<std::string_view> keys = KeysOf(layout::Planner.above);
    const std::vector<std::string_view> below = KeysOf(layout::Planner.below);
    keys.insert(keys.end(), below.begin(), below.end());
    keys.push_back(layout::Planner.headingKey);
    expectTexts(keys, layout::PlannerTextTable::Planner);
    for (const layout::PlannerSection& section : layout::Planner.sections) {
        std::vector<std::string_view> own = KeysOf(section.controls);
        own.insert(own.end(), {section.headingKey, section.captionKey});
        expectTexts(own, section.texts);
    }
}

// The planner shares one document with the window: no id twice, none left a pattern.
TEST(PlannerTable, GivesEachControlAnIdOfItsOwn)
{
    std::map<std::string, int> seen;
    for (const layout::Control& control : layout::Controls)
        ++seen[std::string(control.name)];
    for (const std::string& id : AllIds()) {
        EXPECT_EQ(id.find('{'), std::string::npos) << id;
        ++seen[id];
    }
    for (const auto& [id, count] : seen)
        EXPECT_EQ(count, 1) << id;
}

// What the page's script and its tests reach the planner by.
TEST(PlannerTable, HasTheIdsThePagesScriptUses)
{
    const std::vector<std::string> ids = AllIds();
    const auto has = [&](const std::string& id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
    for (const char* id : {"planner-stale", "planner-message", "worth", "steps-message", "worth-summary",
                           "worth-chart-row", "worth-chart", "worth-chart-table", "b-intro", "b-copy", "b-to-a",
                           "b-error", "compare-summary", "share-link", "share-copy", "build-name", "build-save",
                           "builds-order", "build-undo", "builds", "items-status", "item-list", "items-add",
                           "items-keep", "items-restore", "items-message", "items-paste", "items-import",
                           "items-copy", "item-swaps", "search-progress", "search-cancel", "search-stopped",
                           "best-summary", "sets-failed", "best-sets", "upgrade-order"})
        EXPECT_TRUE(has(id)) << id;
    for (const layout::PlannerRow& row : layout::RowsOf(layout::PlannerRows::Quantities))
        for (const std::string prefix : {"step-", "after-", "rise-", "bar-", "best-", "points-", "b-"})
            EXPECT_TRUE(has(prefix + std::string(row.name))) << prefix << row.name;
    for (const char* field : {"edt1", "edt2", "edt3", "edt4", "edt5", "edt6", "edt7", "edt8", "edt9", "edt10",
                              "edt11", "edt12"})
        EXPECT_TRUE(has("b-" + std::string(field))) << field;
    for (const layout::PlannerRow& row : layout::RowsOf(layout::PlannerRows::Results))
        for (const std::string prefix : {"b-", "d-", "dv-", "mark-"})
            EXPECT_TRUE(has(prefix + std::string(row.name))) << prefix << row.name;
}

TEST(PlannerTable, LimitsABuildsNameAsThePlannerDoes)
{
    const std::vector<const PlannerControl*> controls = AllControls();
    const auto name = std::find_if(controls.begin(), controls.end(),
                                   [](const PlannerControl* control) { return control->id == "build-name"; });
    ASSERT_NE(name, controls.end());
    EXPECT_EQ((*name)->kind, layout::PlannerKind::Field);
    EXPECT_EQ((*name)->maxLength, static_cast<int>(planner::LongestBuildName));
}

}  // namespace
