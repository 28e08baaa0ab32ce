/*
 * Checks the kept steps, one optional text for each row of planner::Quantities(), stored as a JSON
 * object under the name of the row's first field. Reading leaves a row empty when its member is
 * missing or its value could not stand in that field. Setting a step takes the stored text and
 * returns a new one that a later read understands.
 */
#include "planner/kept_steps.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "planner/json_text.hpp"

namespace {

using calc::Field;

// Gives rows.size(), one past the last row, when no row starts with the field, so the result is an
// index only for a row's first field.
std::size_t RowOf(Field first)
{
    const auto& rows = planner::Quantities();
    const auto row =
        std::find_if(rows.begin(), rows.end(), [&](const planner::Quantity& q) { return q.first == first; });
    return static_cast<std::size_t>(row - rows.begin());
}

TEST(KeptSteps, ReadsEachRowsStepByItsFirstFieldsName)
{
    const planner::KeptSteps steps = planner::ReadKeptSteps(
        u"{\"edt3\": \"10\", \"edt9\": \"-0,5\", \"edt1\": \"5\", \"edt1\": \"7\", \"edt2\": \"9\"}");
    EXPECT_EQ(steps[RowOf(Field::edt3)], u"10");
    EXPECT_EQ(steps[RowOf(Field::edt9)], u"-0,5");
    EXPECT_EQ(steps[RowOf(Field::edt1)], u"7");  // the last of a name, as JSON.parse reads it
    EXPECT_FALSE(steps[RowOf(Field::edt4)]);
    // Three and not four: edt2 starts no row, so its 9 is passed over.
    EXPECT_EQ(std::count_if(steps.begin(), steps.end(), [](const auto& step) { return step.has_value(); }), 3);
}

TEST(KeptSteps, ReadsNoStepItsFieldCouldNotHold)
{
    // edt7 holds four characters, and no field a line break.
    const planner::KeptSteps steps =
        planner::ReadKeptSteps(u"{\"edt7\": \"12345\", \"edt8\": \"1\\n\", \"edt10\": 5, \"edt11\": \"1\\t\"}");
    EXPECT_FALSE(steps[RowOf(Field::edt7)]);
    EXPECT_FALSE(steps[RowOf(Field::edt8)]);
    EXPECT_FALSE(steps[RowOf(Field::edt10)]);
    EXPECT_EQ(steps[RowOf(Field::edt11)], u"1\t");
    for (const std::u16string_view stored : {u"", u"[1]", u"{\"edt3\": \"10\""})
        for (const auto& step : planner::ReadKeptSteps(stored))
            EXPECT_FALSE(step);
}

TEST(KeptSteps, SetsOneStepAndKeepsEveryOtherMemberAsItStood)
{
    const std::u16string written =
        planner::WithKeptStep(u"{\"edt3\": \"10\", \"mine\": [1, {\"a\": null}], \"edt3\": \"11\", \"edt7\": 9}",
                              RowOf(Field::edt3), u"20");
    // Both old edt3 members go and the new one is added at the end. Spaces inside a kept value
    // stay, while those between members are lost.
    EXPECT_EQ(written, u"{\"mine\":[1, {\"a\": null}],\"edt7\":9,\"edt3\":\"20\"}");
    EXPECT_EQ(planner::ReadKeptSteps(written)[RowOf(Field::edt3)], u"20");

    EXPECT_EQ(planner::WithKeptStep(u"", RowOf(Field::edt9), u"0.5"), u"{\"edt9\":\"0.5\"}");
    // A stored text that is no object is kept whole under a name no row has.
    const std::u16string wrapped = planner::WithKeptStep(u"[\"old\"]", RowOf(Field::edt9), u"2");
    EXPECT_EQ(wrapped, u"{\"\":\"[\\\"old\\\"]\",\"edt9\":\"2\"}");
    EXPECT_EQ(planner::ReadKeptSteps(wrapped)[RowOf(Field::edt9)], u"2");
}

}  // namespace
