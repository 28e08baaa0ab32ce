/*
 * Checks two yes-or-no style rules: whether visual styles are in effect, and whether a message
 * appears as a TaskDialog or as the program's OwnForm. In both, version 5 fails, version 6 passes,
 * and a single false flag is enough to refuse.
 */
#include <gtest/gtest.h>

#include "rules/visual_styles.hpp"

namespace {

TEST(VisualStylesInEffect, OnlyWhenThemeProgramAndControlsAllAgree)
{
    struct Case {
        rules::VisualStylesState state;
        bool expected;
    };
    // Each false row breaks just one condition, so a failure points at the condition that was
    // lost.
    const Case cases[] = {
        {{true, true, 6}, true},
        {{true, true, 7}, true},
        {{false, true, 6}, false},   // classic look
        {{true, false, 6}, false},   // the program is not themed
        {{true, true, 5}, false},    // the old common controls, without the manifest
    };
    for (const Case& c : cases)
        EXPECT_EQ(rules::VisualStylesInEffect(c.state), c.expected)
            << c.state.themeActive << c.state.applicationThemed << c.state.commonControlsMajor;
}

TEST(ChooseMessageForm, TaskDialogOnlyWhereItCanBeShownThemed)
{
    using rules::MessageForm;
    // The first two rows show that 6 is enough and that higher versions pass too; the other three
    // each spoil one argument.
    EXPECT_EQ(rules::ChooseMessageForm(6, true, true), MessageForm::TaskDialog);
    EXPECT_EQ(rules::ChooseMessageForm(10, true, true), MessageForm::TaskDialog);
    EXPECT_EQ(rules::ChooseMessageForm(5, true, true), MessageForm::OwnForm);
    EXPECT_EQ(rules::ChooseMessageForm(10, false, true), MessageForm::OwnForm);
    EXPECT_EQ(rules::ChooseMessageForm(10, true, false), MessageForm::OwnForm);
}

}  // namespace
