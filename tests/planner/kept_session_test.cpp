#include "planner/kept_session.hpp"

#include <gtest/gtest.h>

#include "tests/planner/worked_example.hpp"

namespace {

using calc::Field;

const planner::LocalTime Now{2024, 3, 5, 7, 8, 9};

std::vector<std::u16string> Names(const planner::KeptList& list)
{
    std::vector<std::u16string> names;
    for (const planner::KeptBuild& build : list.builds)
        names.push_back(build.name);
    return names;
}

// The store as the front end keeps it: a change written unless the store refuses it.
struct Store {
    std::u16string text = u"[]";
    bool refuses = false;

    planner::KeptChange Apply(planner::KeptSession& session, planner::KeptChange change)
    {
        if (!change.stored)
            return change;
        if (refuses)
            return session.WriteFailed(text);
        text = *change.stored;
        session.Written();
        return change;
    }
};

// An undo lasts until the next change written; a refused write neither offers its own undo nor
// takes away the one before; an undo is not undone in turn.
TEST(KeptSession, OffersTheUndoOfTheLastChangeWrittenUntilTheNext)
{
    planner::KeptSession session;
    Store store;
    EXPECT_FALSE(session.CanUndo());
    EXPECT_FALSE(session.Undo(store.text));

    store.Apply(session, session.Save(store.text, u"a", WorkedExample(), Now));
    store.Apply(session, session.Save(store.text, u"a", With(WorkedExample(), Field::edt1, u"50"), Now));
    EXPECT_TRUE(session.CanUndo()) << "the replace can be undone";

    store.refuses = true;
    const planner::KeptChange refused = store.Apply(session, session.Delete(store.text, u"a"));
    EXPECT_EQ(Names(refused.list), std::vector<std::u16string>{u"a"}) << "the stored list is shown";
    EXPECT_TRUE(session.CanUndo()) << "the replace's undo stays";

    store.refuses = false;
    std::optional<planner::KeptChange> undone = session.Undo(store.text);
    ASSERT_TRUE(undone);
    const planner::KeptChange undoneShown = store.Apply(session, *undone);
    ASSERT_EQ(undoneShown.list.builds.size(), 1u);
    EXPECT_EQ(undoneShown.list.builds[0].texts, WorkedExample()) << "the build before the replace";
    EXPECT_FALSE(session.CanUndo());

    store.Apply(session, session.Delete(store.text, u"a"));
    EXPECT_TRUE(session.CanUndo());
    store.Apply(session, session.Save(store.text, u"b", WorkedExample(), Now));
    EXPECT_FALSE(session.CanUndo()) << "a new build replaces nothing, so the delete's undo is gone";
}

}  // namespace
