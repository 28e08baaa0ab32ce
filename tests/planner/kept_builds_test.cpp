/*
 * Exercises the list of kept builds, stored as one JSON array text with the oldest entry first and
 * shown with the newest first. Saving, deleting and undoing take the stored text as it is at that
 * moment and return a change: the new text if there is one to write, the list to show, a message
 * and, where a build was removed, what an undo needs. The tests carry change.stored into the next
 * call themselves. Entries that cannot be read are counted and carried along as they stood.
 */
#include "planner/kept_builds.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "planner/build_link.hpp"
#include "planner/json_text.hpp"
#include "planner/planner_texts.hpp"
#include "tests/planner/worked_example.hpp"

namespace {

using calc::Field;
using planner::KeptBuild;
using planner::KeptChange;
using planner::Message;

// Twelve field texts joined by commas, the third of them for edt3. They have to equal
// WorkedExample(), because the tests compare what is read from this list with it.
const std::u16string WorkedList = u"45,52,2000,10,20,250,15,20,30,150,10,5";
// Month, day, hour, minute and second have one digit each, so a default name made from this shows
// whether they are padded with zeros.
const planner::LocalTime Now{2024, 3, 5, 7, 8, 9};

// An entry as today's page writes it with JSON.stringify.
std::u16string Entry(std::u16string_view name, std::u16string_view list = WorkedList)
{
    return u"{\"name\":\"" + std::u16string(name) + u"\",\"texts\":\"" + std::u16string(list) + u"\"}";
}

std::u16string Stored(const std::vector<std::u16string>& entries)
{
    std::u16string text = u"[";
    // The comma goes before every entry but the first, so no entries give [].
    for (std::size_t i = 0; i < entries.size(); ++i)
        text += (i ? u"," : u"") + entries[i];
    return text + u"]";
}

// The names shown, newest first.
std::vector<std::u16string> Names(const planner::KeptList& list)
{
    std::vector<std::u16string> names;
    for (const KeptBuild& build : list.builds)
        names.push_back(build.name);
    return names;
}

// Copies the elements into strings, because the views would point into a text that callers often
// pass as a temporary. A text that is no array gives no elements, so the comparison fails without
// reading an empty result.
std::vector<std::u16string> Elements(std::u16string_view stored)
{
    const auto elements = planner::JsonArrayElements(stored);
    return elements ? std::vector<std::u16string>(elements->begin(), elements->end()) : std::vector<std::u16string>{};
}

// Entries b1 (the oldest) to bN.
std::vector<std::u16string> Numbered(int count)
{
    std::vector<std::u16string> entries;
    for (int i = 1; i <= count; ++i) {
        const std::string digits = std::to_string(i);
        std::u16string name = u"b";
        name.append(digits.begin(), digits.end());
        entries.push_back(Entry(name));
    }
    return entries;
}

// Looks the expected message up by key in the planner's own texts, so most tests check which text
// was chosen and what fills it, not its wording. The figure can be a count, such as 13, or the
// name of a dropped build.
Message Said(std::string_view key, std::u16string_view name = {}, std::u16string_view figure = {})
{
    return planner::MessageOf(planner::PlannerTextOf(key), name, figure);
}

// A change written, and its list what a page reading the written text shows.
std::u16string Written(const KeptChange& change)
{
    EXPECT_TRUE(change.stored);
    // The expectation above does not stop the test, so a missing text is read as an empty one here
    // instead of being dereferenced.
    const std::u16string stored = change.stored.value_or(u"");
    EXPECT_EQ(planner::ReadKeptBuilds(stored).builds, change.list.builds);
    return stored;
}

TEST(KeptBuilds, ReadsEveryListTodaysPageWrote)
{
    // A tab in a text, and names that no longer pass for new builds, are the player's builds still.
    const planner::KeptList list = planner::ReadKeptBuilds(
        Stored({Entry(u"야만 용사"), Entry(u"\\u3164", WorkedList), Entry(u"a\\u202eb"),
                Entry(u"탭", u"45,52,20%0900,10,20,250,15,20,30,150,10,5")}));
    // The last entry stored is builds[0]. The %09 in its third text reads as a tab.
    EXPECT_EQ(Names(list), (std::vector<std::u16string>{u"탭", u"a\u202Eb", u"\u3164", u"야만 용사"}));
    EXPECT_EQ(list.builds[0].texts, With(WorkedExample(), Field::edt3, u"20\t00"));
    EXPECT_EQ(list.builds[3].texts, WorkedExample());
    EXPECT_EQ(list.unreadable, 0u);
    EXPECT_EQ(list.hidden, 0u);
    EXPECT_TRUE(planner::KeptStartMessages(list).empty());

    // An absent or blank text is an empty list with nothing unreadable in it, unlike a text that
    // is present but is no list, which counts as one unreadable entry.
    for (const std::u16string_view nothing : {u"", u" \n"}) {
        EXPECT_TRUE(planner::ReadKeptBuilds(nothing).builds.empty());
        EXPECT_EQ(planner::ReadKeptBuilds(nothing).unreadable, 0u);
    }
}

TEST(KeptBuilds, KeepsWhatItCannotReadExactlyAsItStood)
{
    // Thirteen entries: some are no object, some have no texts or a name that is no string. Others
    // have a name that is empty, holds a control character or lone surrogate, or is 41 characters
    // long. The rest have a list of two texts, or one with a line feed written as %0A.
    const std::vector<std::u16string> unreadable = {
        u"5", u"\"text\"", u"null", u"[1, {\"name\": \"x\"}]", u"{\"name\": 1, \"texts\": \"0\"}",
        u"{\"name\":\"x\"}", Entry(u""), Entry(u"a\\u0007"), Entry(std::u16string(41, u'x')), Entry(u"\\ud800"),
        Entry(u"ok", u"0,0"), Entry(u"ok", u"0,0,0,0,0,0,0,0,0%0A,0,0,0"),
        u"{\"texts\":\"" + WorkedList + u"\",  \"name\" :\"x\", \"name\": 2}",  // the last name counts
    };
    // This one is readable although its members stand in another order and one is unknown. Its
    // spaces and its saved member must survive the next save, so an entry cannot be rebuilt from
    // its name and texts alone.
    const std::u16string kept = u"{\"texts\":\"" + WorkedList + u"\", \"name\": \"kept\", \"saved\": [2024, 3]}";
    std::vector<std::u16string> entries = unreadable;
    entries.push_back(kept);
    const std::u16string stored = Stored(entries);
    const planner::KeptList list = planner::ReadKeptBuilds(stored);
    EXPECT_EQ(Names(list), std::vector<std::u16string>{u"kept"});
    EXPECT_EQ(list.unreadable, unreadable.size());
    ASSERT_EQ(planner::KeptStartMessages(list).size(), 1u);
    EXPECT_EQ(planner::KeptStartMessages(list)[0], Said("stored-skipped", u"", u"13"));

    // A save adds its entry after all of them, each as it stood, a member it does not know included.
    const KeptChange saved = planner::SaveBuild(stored, u"new", WorkedExample(), Now);
    entries.push_back(Entry(u"new"));
    EXPECT_EQ(Elements(Written(saved)), entries);
    EXPECT_EQ(saved.list.unreadable, unreadable.size());
}

TEST(KeptBuilds, KeepsAStoredTextThatIsNoListWholeInTheList)
{
    // In turn: no JSON at all, an array cut short, an object, and an array with a bracket too
    // many.
    for (const std::u16string_view text : {u"not a list", u"[{\"name\":\"a\"", u"{\"name\":\"a\"}", u"[1]]"}) {
        const planner::KeptList list = planner::ReadKeptBuilds(text);
        EXPECT_TRUE(list.builds.empty());
        EXPECT_EQ(list.unreadable, 1u);
        const KeptChange saved = planner::SaveBuild(text, u"a", WorkedExample(), Now);
        const std::vector<std::u16string> elements = Elements(Written(saved));
        ASSERT_EQ(elements.size(), 2u);
        // The old text becomes one JSON string in front of the new build. Decoding it gives the
        // text back unchanged, and the stored text is a proper array from then on, still with one
        // unreadable entry.
        EXPECT_EQ(planner::JsonStringValue(elements[0]), text);
        EXPECT_EQ(planner::ReadKeptBuilds(*saved.stored).unreadable, 1u);
        EXPECT_EQ(Names(saved.list), std::vector<std::u16string>{u"a"});
    }
}

TEST(KeptBuilds, ShowsTheNewestFiftyReadableOnesOneToAName)
{
    std::vector<std::u16string> entries = Numbered(60);
    entries.insert(entries.begin() + 30, u"0");                       // unreadable: never counted
    entries.insert(entries.begin() + 40, Entry(u"b59", u"0,0,0,0,0,0,0,0,0,0,0,0"));  // under a newer one's name
    const planner::KeptList list = planner::ReadKeptBuilds(Stored(entries));
    ASSERT_EQ(list.builds.size(), 50u);
    EXPECT_EQ(list.builds.front().name, u"b60");
    EXPECT_EQ(list.builds[1].texts, WorkedExample());  // b59, the newer of the two
    EXPECT_EQ(list.builds.back().name, u"b11");
    EXPECT_EQ(list.unreadable, 1u);
    // Of the 62 entries one is unreadable and 61 are readable. The fifty names shown are b60 down
    // to b11, which leaves b1 to b10 and the older b59 hidden.
    EXPECT_EQ(list.hidden, 11u);
    EXPECT_EQ(planner::KeptStartMessages(list),
              (std::vector<Message>{Said("stored-skipped", u"", u"1"), Said("stored-hidden", u"", u"11")}));
}

TEST(KeptBuilds, SavesNewestAndDropsTheOldestShownAtTheLimit)
{
    const KeptChange first = planner::SaveBuild(u"", u"a", WorkedExample(), Now);
    EXPECT_EQ(Written(first), Stored({Entry(u"a")}));
    EXPECT_EQ(first.message, Said("saved", u"a"));
    // Nothing was replaced or dropped, so there is nothing to put back.
    EXPECT_FALSE(first.undo);

    // Sixty stored: the oldest shown is b11, and the ten beyond the fifty stay where they are.
    const std::vector<std::u16string> entries = Numbered(60);
    const KeptChange saved = planner::SaveBuild(Stored(entries), u"new", WorkedExample(), Now);
    std::vector<std::u16string> expected = entries;
    // The entry leaves from the middle of the array, not from its front: b1 to b10 are older but
    // not shown, and a save drops only a build the player could see.
    expected.erase(expected.begin() + 10);
    expected.push_back(Entry(u"new"));
    EXPECT_EQ(Elements(Written(saved)), expected);
    EXPECT_EQ(saved.message, Said("dropped", u"new", u"b11"));
    EXPECT_EQ(saved.list.builds.size(), 50u);
    // The fifty shown are now the new one and b60 down to b12. No hidden build moves up, so b1 to
    // b10 are hidden as before.
    EXPECT_EQ(saved.list.hidden, 10u);
    ASSERT_TRUE(saved.undo);

    // Undone, the dropped one is back in its place and the new one gone.
    const KeptChange undone = planner::UndoKeptChange(*saved.stored, *saved.undo);
    EXPECT_EQ(Written(undone), Stored(entries));
    EXPECT_EQ(undone.message, Said("undone-drop", u"new", u"b11"));
    EXPECT_FALSE(undone.undo);
}

TEST(KeptBuilds, ReplacesAShownBuildOfTheSameNameAndCanPutItBack)
{
    const std::vector<std::u16string> entries = Numbered(50);
    const planner::BuildTexts texts = With(WorkedExample(), Field::edt3, u"2500");
    // Outer spaces are cut before names are compared, so this finds b20 and is not taken for a
    // fifty-first build.
    const KeptChange replaced = planner::SaveBuild(Stored(entries), u" b20 ", texts, Now);
    std::vector<std::u16string> expected = entries;
    // b20 is at index 19. Its replacement goes to the end as the newest entry, not into the old
    // place, so the undo has to remove it there and restore the old one here.
    expected.erase(expected.begin() + 19);
    expected.push_back(Entry(u"b20", u"45,52,2500,10,20,250,15,20,30,150,10,5"));
    EXPECT_EQ(Elements(Written(replaced)), expected);  // fifty still: nothing dropped
    EXPECT_EQ(replaced.message, Said("replaced", u"b20"));
    EXPECT_EQ(replaced.list.builds.front(), (KeptBuild{u"b20", texts}));
    ASSERT_TRUE(replaced.undo);

    const KeptChange undone = planner::UndoKeptChange(*replaced.stored, *replaced.undo);
    EXPECT_EQ(Written(undone), Stored(entries));
    EXPECT_EQ(undone.message, Said("undone-replace", u"b20"));
}

TEST(KeptBuilds, DeletesAShownBuildAndCanPutItBack)
{
    // The unreadable 7 separates the two ways of counting: b is at index 2 among the stored
    // entries but at index 1 among the builds shown. The undo must put it back by its stored
    // place.
    const std::vector<std::u16string> entries = {Entry(u"a"), u"7", Entry(u"b"), Entry(u"c")};
    const KeptChange deleted = planner::DeleteBuild(Stored(entries), u"b");
    EXPECT_EQ(Written(deleted), Stored({Entry(u"a"), u"7", Entry(u"c")}));
    EXPECT_EQ(deleted.message, Said("deleted", u"b"));
    ASSERT_TRUE(deleted.undo);
    const KeptChange undone = planner::UndoKeptChange(*deleted.stored, *deleted.undo);
    EXPECT_EQ(Written(undone), Stored(entries));
    EXPECT_EQ(undone.message, Said("undone-delete", u"b"));

    // One that is gone already, or never shown, is not deleted.
    const std::u16string hidden = Stored({Entry(u"x", u"0,0,0,0,0,0,0,0,0,0,0,0"), Entry(u"x")});
    for (const auto& [stored, name] : {std::pair{Stored(entries), u"d"}, std::pair{hidden, u"y"}}) {
        const KeptChange gone = planner::DeleteBuild(stored, name);
        EXPECT_FALSE(gone.stored);
        EXPECT_EQ(gone.message, Said("delete-gone", name));
        EXPECT_FALSE(gone.undo);
    }
    // The older of a name shows once the newer is deleted: it was never removed.
    const KeptChange newer = planner::DeleteBuild(hidden, u"x");
    EXPECT_EQ(Written(newer), Stored({Entry(u"x", u"0,0,0,0,0,0,0,0,0,0,0,0")}));
}

TEST(KeptBuilds, ChangesOnlyWhatThePlayerAskedOfTheListAsStoredNow)
{
    // Two pages read [a]; each saves on the list as it is when it saves.
    const KeptChange one = planner::SaveBuild(Stored({Entry(u"a")}), u"b", WorkedExample(), Now);
    // The second save gets the text the first one left. Given the [a] that both pages had read, it
    // would write [a, c] and lose b.
    const KeptChange two = planner::SaveBuild(*one.stored, u"c", WorkedExample(), Now);
    EXPECT_EQ(Written(two), Stored({Entry(u"a"), Entry(u"b"), Entry(u"c")}));

    // An undo puts the build back by age whatever the other page changed since.
    const std::vector<std::u16string> entries = {Entry(u"p"), Entry(u"x"), Entry(u"q")};
    const KeptChange deleted = planner::DeleteBuild(Stored(entries), u"x");
    ASSERT_TRUE(deleted.undo);
    struct Case {
        std::vector<std::u16string> since;
        std::vector<std::u16string> undone;
    };
    // x stood at index 1, between p and q. Where p is deleted it returns at index 0, so the old
    // index alone would not place it. Where p was replaced, that p is now the newest entry, and x
    // goes before q, not behind p.
    const Case cases[] = {
        {{Entry(u"q")}, {Entry(u"x"), Entry(u"q")}},                                  // p deleted
        {{Entry(u"p"), Entry(u"r")}, {Entry(u"p"), Entry(u"x"), Entry(u"r")}},          // q deleted, r saved
        {{Entry(u"q"), Entry(u"p", u"0,0,0,0,0,0,0,0,0,0,0,0")},                       // p replaced
         {Entry(u"x"), Entry(u"q"), Entry(u"p", u"0,0,0,0,0,0,0,0,0,0,0,0")}},
        {{}, {Entry(u"x")}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Written(planner::UndoKeptChange(Stored(c.since), *deleted.undo)), Stored(c.undone));

    // An undo does not bring back a name another page has taken since.
    const std::u16string otherX = Entry(u"x", u"0,0,0,0,0,0,0,0,0,0,0,0");
    const KeptChange taken = planner::UndoKeptChange(Stored({Entry(u"p"), Entry(u"q"), otherX}), *deleted.undo);
    EXPECT_FALSE(taken.stored);
    EXPECT_EQ(taken.message, Said("undo-taken", u"x"));
    EXPECT_EQ(Names(taken.list), (std::vector<std::u16string>{u"x", u"q", u"p"}));
}

TEST(KeptBuilds, AFailedWriteShowsTheStoredListAndSaysNothingWasSaved)
{
    const std::u16string stored = Stored(Numbered(50));
    // Takes the stored text alone: the change that could not be written is given up, and the list
    // shown comes from what is still stored.
    const KeptChange failed = planner::KeptWriteFailed(stored);
    EXPECT_FALSE(failed.stored);
    EXPECT_EQ(failed.list.builds, planner::ReadKeptBuilds(stored).builds);
    EXPECT_EQ(failed.list.builds.size(), 50u);
    EXPECT_EQ(failed.message, Said("storage-refused"));
    EXPECT_FALSE(failed.undo);
}

TEST(KeptBuilds, NamesABuildAsTypedWithoutOuterSpacesOrByTheClock)
{
    EXPECT_EQ(planner::DefaultBuildName(Now), u"2024-03-05 07:08:09");
    EXPECT_EQ(planner::DefaultBuildName({1999, 12, 31, 23, 59, 0}), u"1999-12-31 23:59:00");
    // U+3000, the ideographic space, counts as an outer space too, so a name of nothing else is
    // empty and the clock names the build.
    for (const std::u16string_view typed : {u"", u"   ", u"\u3000"})
        EXPECT_EQ(Names(planner::SaveBuild(u"", typed, WorkedExample(), Now).list),
                  std::vector<std::u16string>{u"2024-03-05 07:08:09"});
    EXPECT_EQ(Names(planner::SaveBuild(u"", u"  a b ", WorkedExample(), Now).list),
              std::vector<std::u16string>{u"a b"});

    // A name that shows nothing, or could turn a sentence around, saves nothing.
    for (const std::u16string_view typed : {u"\u3164", u" \u200B ", u"a\u202Eb", u"a\tb"}) {
        const KeptChange refused = planner::SaveBuild(Stored({Entry(u"a")}), typed, WorkedExample(), Now);
        EXPECT_FALSE(refused.stored);
        EXPECT_EQ(refused.message, Said("name-refused"));
        EXPECT_EQ(Names(refused.list), std::vector<std::u16string>{u"a"});
    }
    // A line feed in a text would make the entry unreadable the next time, so the save is refused,
    // with a message about the text and not the name.
    const KeptChange unheld = planner::SaveBuild(u"", u"a", With(WorkedExample(), Field::edt1, u"1\n"), Now);
    EXPECT_FALSE(unheld.stored);
    EXPECT_EQ(unheld.message, Said("unsaved-text"));
}

TEST(KeptBuilds, KeepsAnyNameAndAnyTextAFieldHoldsAsTheyWere)
{
    // The name has quotes, a backslash and words in braces that must not be filled in. The texts
    // have control characters, and also a comma and a percent sign, which the stored list itself
    // uses to separate and to escape.
    const KeptBuild odd{u"\"{figure}\" \\ / \U0001F600 '{name}'",
                        With(With(WorkedExample(), Field::edt3, u"20\t0\u0007"), Field::edt9, u"%,\u2028")};
    const KeptChange saved = planner::SaveBuild(u"", odd.name, odd.texts, Now);
    EXPECT_EQ(planner::ReadKeptBuilds(Written(saved)).builds, std::vector<KeptBuild>{odd});
    // The message quotes the name as typed, braces and all.
    EXPECT_EQ(saved.message, (Message{{u"'", false}, {odd.name, true}, {u"' 빌드를 저장했습니다.", false}}));
}

}  // namespace
