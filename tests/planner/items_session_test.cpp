// The items' section between the player's steps: the editor's rules, the store written change by
// change on the text as read just then, a link's list kept only when edited or kept, the
// sections worked out from the last "계산", which search is current, and wearing a set.
#include "planner/items_session.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "planner/bounded_search.hpp"
#include "planner/build_link.hpp"
#include "planner/item_columns.hpp"
#include "planner/item_rules.hpp"
#include "planner/item_table.hpp"
#include "planner/items_search.hpp"
#include "tests/planner/item_lists.hpp"
#include "tests/planner/item_sets.hpp"
#include "tests/planner/worked_example.hpp"

namespace {

using calc::Field;
using planner::ItemState;

const planner::BuildTexts TwoSlotsA = Base(u"200", u"50", u"100");

// A search run whole, as its one part.
planner::ItemsSearch Searched(const planner::ItemList& items, const planner::BuildTexts& a,
                              const calc::TFormatSettings& settings)
{
    // The last argument makes the search expect a single part, whose reports are then taken under
    // index 0.
    planner::ItemsSearch search(items, a, settings, 1);
    planner::BoundedSearch part(std::make_shared<const planner::ItemSets>(items, a, settings));
    part.Step(std::numeric_limits<std::uint64_t>::max());
    // EXPECT rather than ASSERT, because gtest's ASSERT macros cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(search.Take(0, planner::ReportOf(part)));
    return search;
}

std::vector<std::u16string> Names(const planner::ItemList& items)
{
    std::vector<std::u16string> names;
    for (const planner::Item& item : items)
        names.push_back(item.name);
    return names;
}

// An empty optional means the step was accepted. Turning it into a text lets a missing message
// fail as a plain comparison instead of dereferencing nothing.
std::u16string Said(const std::optional<planner::Message>& message)
{
    return message ? planner::PlainText(*message) : u"(nothing)";
}

// The browser's store as a page uses it: the session's changes written unless the store refuses.
struct Store {
    std::u16string text;
    // When set, Write leaves both the text and the session's pending changes as they were.
    bool refuses = false;

    void Write(planner::ItemsSession& session)
    {
        // StoreText puts the pending changes on the text handed to it, so it must get the store's
        // present text; it gives nothing when there is no change to write.
        const std::optional<std::u16string> changed = session.StoreText(text);
        if (!changed || refuses)
            return;
        text = *changed;
        // Told only once the text is in the store. Calling it after a refused write would drop
        // changes that were never kept.
        session.Written();
    }
};

// The list comes in through the store, not through edits, so the session begins with no changes
// waiting to be written.
planner::ItemsSession Started(const planner::ItemList& items, Store& store)
{
    store.text = planner::KeptItemsText(items);
    planner::ItemsSession session;
    session.Start(store.text);
    return session;
}

TEST(ItemsSession, AddsItemsUnderFreeNamesInTheLastItemsSlot)
{
    planner::ItemsSession session;
    EXPECT_FALSE(session.Add());
    // Gives the only item another slot, which the following Adds must then take over from the last
    // item.
    EXPECT_FALSE(session.Edit(u"장비 1", planner::SlotColumn, u"반지"));
    EXPECT_FALSE(session.Add());
    EXPECT_FALSE(session.Add());
    // Frees the name "장비 1" while 2 and 3 stay. The next Add takes that lowest free number rather
    // than 4, and puts the item at the end of the list.
    session.Remove(u"장비 1");
    EXPECT_FALSE(session.Add());
    const planner::ItemList& items = session.Items();
    EXPECT_EQ(Names(items), (std::vector<std::u16string>{u"장비 2", u"장비 3", u"장비 1"}));
    for (const planner::Item& item : items) {
        EXPECT_EQ(item.slot, u"반지");
        EXPECT_EQ(item.state, ItemState::Candidate);
    }
    // With no item to take a slot from, Add falls back to "슬롯 1".
    planner::ItemsSession first;
    first.Add();
    EXPECT_EQ(first.Items().at(0).slot, u"슬롯 1");

    std::u16string table;
    // Hangul syllables are contiguous from 가 in Unicode, so adding i gives 300 different visible
    // names, each syllable a single UTF-16 unit.
    for (std::size_t i = 0; i < planner::MostItems; ++i)
        table += u"장비 " + std::u16string(1, static_cast<char16_t>(u'가' + i)) + u"\t반지\r\n";
    const planner::StepSaid imported = session.Import(table);
    EXPECT_EQ(planner::PlainText(imported.message), u"표의 장비 300개로 목록을 바꾸었습니다.");
    EXPECT_FALSE(imported.refused);
    // The state cell has to be one of the Korean words or empty, so "worn" refuses the whole
    // table.
    const planner::StepSaid refused = session.Import(u"a\tb\tworn");
    EXPECT_EQ(planner::PlainText(refused.message), u"1행 '상태': 비워 두거나 착용, 고정, 제외 중 하나를 적어 주세요.");
    EXPECT_TRUE(refused.refused);
    EXPECT_EQ(session.Items().size(), planner::MostItems) << "a refused table changes nothing";
    EXPECT_EQ(Said(session.Add()), u"장비는 300개까지입니다.");
    EXPECT_EQ(session.Items().size(), planner::MostItems);
}

TEST(ItemsSession, RefusesAnEditTheListsRulesRefuseSayingWhy)
{
    planner::ItemList twenty = TwoSlots();
    // Slots 3 to 20 join the two already there, which fills the limit exactly: any new slot name
    // would be the twenty-first.
    for (int slot = 3; slot <= 20; ++slot)
        twenty.push_back(MakeItem(u"장비" + std::u16string(1, static_cast<char16_t>(u'가' + slot)),
                                  u"슬롯" + std::u16string(1, static_cast<char16_t>(u'가' + slot)), ItemState::Candidate));
    // Each case is tried on the same worn ring. Moving it to slot "목걸이" is refused under '상태'
    // although the slot was edited, because that slot already holds a worn and a fixed item.
    const struct {
        std::size_t column;
        std::u16string text;
        std::u16string_view said;
    } refused[] = {
        {planner::NameColumn, u"", u"'이름': 40자 이하의 보이는 글자로 지어 주세요."},
        {planner::NameColumn, u" \u200F", u"'이름': 40자 이하의 보이는 글자로 지어 주세요."},
        {planner::NameColumn, std::u16string(41, u'x'), u"'이름': 40자 이하의 보이는 글자로 지어 주세요."},
        {planner::NameColumn, u"낡은 목걸이", u"'이름': 같은 이름의 장비가 이미 있습니다."},
        {planner::SlotColumn, std::u16string(21, u's'), u"'슬롯': 20자 이하의 보이는 글자로 지어 주세요."},
        {planner::SlotColumn, u"스물한째 슬롯", u"'슬롯': 슬롯은 20개까지입니다."},
        {planner::SlotColumn, u"목걸이", u"'상태': 한 슬롯에서 착용과 고정은 합쳐 2개까지입니다."},
        {planner::StateColumn, u"worn", u"'상태': 비워 두거나 착용, 고정, 제외 중 하나를 적어 주세요."},
    };
    Store store;
    planner::ItemsSession session = Started(twenty, store);
    // Fixes a second necklace beside the worn one, which the case that moves the ring into their
    // slot depends on.
    ASSERT_FALSE(session.Edit(u"새 목걸이", planner::StateColumn, u"고정"));
    // Clears the pending change, so that an empty StoreText in the loop shows the refused edit
    // left nothing to write.
    store.Write(session);
    const std::uint64_t run = session.Run();
    const planner::ItemList before = session.Items();
    for (const auto& [column, text, said] : refused) {
        EXPECT_EQ(Said(session.Edit(u"낡은 반지", column, text)), said);
        EXPECT_EQ(session.Items(), before);
        EXPECT_EQ(session.Run(), run) << "a refused step changes nothing";
        EXPECT_FALSE(session.StoreText(store.text));
    }

    // A figure is taken as typed; an item giving one at fault is marked so.
    EXPECT_FALSE(session.Edit(u"새 반지", planner::FirstFigureColumn + 6, u"5,5"));
    EXPECT_TRUE(planner::IsFaulty(session.Items()[1], session.Settings()));
    // The figure is not typed again: the same "5,5" is judged anew under the comma, and the
    // changed separator also moves Run on.
    session.SetSettings({u','});
    EXPECT_FALSE(planner::IsFaulty(session.Items()[1], session.Settings()));
    EXPECT_GT(session.Run(), run);
}

TEST(ItemsSession, WritesEachChangeOnTheStoreAsReadJustThen)
{
    Store store;
    // Both sessions start from the same stored text, so each later works on a list that lacks the
    // other's changes.
    planner::ItemsSession first = Started(TwoSlots(), store);
    planner::ItemsSession second;
    second.Start(store.text);

    ASSERT_FALSE(first.Edit(u"새 반지", planner::FirstFigureColumn + 4, u"350"));
    ASSERT_FALSE(first.Add());
    store.Write(first);
    // Finds the item by its old name and changes only that cell, so the 350 the first page wrote
    // to the same item must survive.
    ASSERT_FALSE(second.Edit(u"새 반지", planner::NameColumn, u"더 새 반지"));
    second.Remove(u"치명 목걸이");
    store.Write(second);

    planner::ItemList expected = TwoSlots();
    expected[1].name = u"더 새 반지";
    expected[1].gives[planner::InputIndex(Field::edt3)] = u"350";
    // Index 5 is "치명 목걸이", the last of the original six. It goes before the new item is appended,
    // and that item has its slot because it was still last on the first page when Add ran.
    expected.erase(expected.begin() + 5);
    expected.push_back(MakeItem(u"장비 1", u"목걸이", ItemState::Candidate));
    EXPECT_EQ(planner::ReadKeptItems(store.text).items, expected);

    // The first page takes the second's changes once it has none of its own to write.
    EXPECT_TRUE(first.StoreChanged(store.text));
    EXPECT_EQ(first.Items(), expected);
    // The same text a second time is no change, so a page can tell whether it needs to redraw.
    EXPECT_FALSE(first.StoreChanged(store.text)) << "nothing new";

    // A write the store refuses loses nothing: the change waits for the next one.
    store.refuses = true;
    // The edit holds on the page, but the refused write leaves it pending, and while it is pending
    // the store's text must not replace the list.
    ASSERT_FALSE(first.Edit(u"새 목걸이", planner::StateColumn, u"제외"));
    store.Write(first);
    EXPECT_FALSE(first.StoreChanged(store.text)) << "a change of its own not written yet";
    store.refuses = false;
    ASSERT_FALSE(first.Edit(u"불꽃 반지", planner::StateColumn, u"제외"));
    // One write carries both changes: the one refused before and the one just made.
    store.Write(first);
    // Index 4 is "새 목걸이", changed while the store refused; index 2 is "불꽃 반지", changed afterwards.
    expected[4].state = ItemState::Excluded;
    expected[2].state = ItemState::Excluded;
    EXPECT_EQ(planner::ReadKeptItems(store.text).items, expected);
    EXPECT_EQ(first.Items(), expected);
    EXPECT_FALSE(first.StoreText(store.text)) << "nothing left to write";
}

TEST(ItemsSession, KeepsAListALinkOpenedOnlyWhenEditedOrKept)
{
    Store store;
    const std::u16string unreadable = u"\"메모\"";
    // Builds a store with one entry that cannot be read beside a readable list, to follow that
    // entry through every later write.
    store.text = planner::WithItemList(u"[" + unreadable + u"]", TwoSlots());
    const planner::ItemList linked{MakeItem(u"링크 반지", u"반지", ItemState::Worn, {{Field::edt9, u"5.5"}})};
    const std::u16string fragment = planner::ItemsLinkFragment(TwoSlotsA, TwoSlotsA, linked);

    // A link opened at start: its list stays and the kept one waits.
    planner::ItemsSession session;
    // Opened before Start on purpose: Start must then leave the link's list in place, though it
    // still reads the store and reports what it skipped.
    const std::optional<planner::LinkOpening> opening = session.OpenLink(fragment);
    ASSERT_TRUE(opening && opening->items);
    EXPECT_EQ(Said(session.Start(store.text)), u"저장된 장비 중 읽을 수 없는 1개를 건너뛰었습니다.");
    EXPECT_EQ(session.Items(), linked);
    EXPECT_TRUE(session.FromLink());
    // Just opening a link is no change by the player, so there is nothing to write and the kept
    // list is not overwritten.
    EXPECT_FALSE(session.StoreText(store.text));
    EXPECT_FALSE(session.StoreChanged(planner::KeptItemsText({}))) << "another page's change waits too";

    const std::vector<planner::Message> restored = session.Restore(store.text);
    // Asserted before the first message is indexed; the second message is checked only by the
    // count.
    ASSERT_EQ(restored.size(), 2u);
    EXPECT_EQ(planner::PlainText(restored[0]), u"저장한 장비 목록으로 되돌렸습니다.");
    EXPECT_EQ(session.Items(), TwoSlots());
    EXPECT_FALSE(session.FromLink());

    session.OpenLink(fragment);
    // Keep makes the whole linked list a pending change. The store itself is touched only by the
    // Write that follows.
    EXPECT_EQ(planner::PlainText(session.Keep()), u"장비 목록을 저장했습니다.");
    EXPECT_FALSE(session.FromLink());
    store.Write(session);
    EXPECT_EQ(planner::ReadKeptItems(store.text).items, linked);
    EXPECT_NE(store.text.find(unreadable), std::u16string::npos) << "what it cannot read stays";

    // Edited, it is kept whole with the edit.
    store.text = planner::KeptItemsText(TwoSlots());
    session.OpenLink(fragment);
    // The first edit takes the list over as the player's own. The write then replaces the stored
    // items with the linked list, rather than applying one cell to a list that has no such item.
    ASSERT_FALSE(session.Edit(u"링크 반지", planner::FirstFigureColumn + 4, u"10"));
    EXPECT_FALSE(session.FromLink());
    store.Write(session);
    planner::ItemList edited = linked;
    edited[0].gives[planner::InputIndex(Field::edt3)] = u"10";
    EXPECT_EQ(planner::ReadKeptItems(store.text).items, edited);

    // A "v=1" link and a refused one leave the list alone.
    EXPECT_FALSE(session.OpenLink(planner::LinkFragment(TwoSlotsA, TwoSlotsA))->items);
    // Even a refused link gives back an opening, only without items; the arrow relies on that.
    EXPECT_FALSE(session.OpenLink(u"v=2&a=1")->items);
    EXPECT_EQ(session.Items(), edited);
}

TEST(ItemsSession, SharesTheListInTheLinkWhereItFits)
{
    planner::ItemsSession session;
    // An empty list falls back to the link of the builds alone, and carriesItems is still true
    // because nothing was left out.
    const planner::SharedFragment none = session.Share(TwoSlotsA, TwoSlotsA);
    EXPECT_EQ(none.fragment, planner::LinkFragment(TwoSlotsA, TwoSlotsA)) << "no list, nothing to carry";
    EXPECT_TRUE(none.carriesItems);

    Store store;
    session = Started(TwoSlots(), store);
    const planner::SharedFragment some = session.Share(TwoSlotsA, TwoSlotsA);
    EXPECT_EQ(some.fragment, planner::ItemsLinkFragment(TwoSlotsA, TwoSlotsA, TwoSlots()));
    EXPECT_TRUE(some.carriesItems);

    planner::ItemList many;
    // 300 names of 31 syllables each make a list too long for the link, while still within the
    // rules on name length and item count.
    for (std::size_t i = 0; i < planner::MostItems; ++i)
        many.push_back(MakeItem(std::u16string(30, u'가') + std::u16string(1, static_cast<char16_t>(u'가' + i)), u"반지",
                                ItemState::Candidate));
    session = Started(many, store);
    const planner::SharedFragment builds = session.Share(TwoSlotsA, TwoSlotsA);
    EXPECT_EQ(builds.fragment, planner::LinkFragment(TwoSlotsA, TwoSlotsA));
    // False tells the page that the link holds the builds but not the list, so it can say so.
    EXPECT_FALSE(builds.carriesItems);
}

TEST(ItemsSession, WorksFromTheLastCalculationThatWroteLbl29)
{
    Store store;
    planner::ItemsSession session = Started(TwoSlots(), store);
    // Before any calculation there is no A to compare with: the status asks for one, no swaps are
    // listed and Search gives no order.
    planner::ItemsShown shown = session.Shown();
    EXPECT_EQ(shown.status, u"\"계산\"을 누르면 조합을 따집니다.");
    EXPECT_TRUE(shown.swaps.empty());
    EXPECT_FALSE(session.Search());

    std::uint64_t run = session.Run();
    session.WindowCalculated(TwoSlotsA);
    EXPECT_GT(session.Run(), run);
    shown = session.Shown();
    EXPECT_EQ(shown.status, u"");
    // One swap for each of the four candidates; the two worn items of the six get none.
    ASSERT_EQ(shown.swaps.size(), 4u);
    EXPECT_EQ(shown.swaps[0].item, u"새 반지");
    EXPECT_EQ(shown.swaps[0].replaces, u"낡은 반지");
    // A rise of +100.00% to 600 means the worn build itself comes to about 300.
    EXPECT_EQ(shown.swaps[0].expected, u"600");
    EXPECT_EQ(shown.swaps[0].rise, u"+100.00%");
    const std::optional<planner::SearchOrder> order = session.Search();
    ASSERT_TRUE(order);
    // The order carries the run it was made for, so a result arriving later can be matched against
    // the session's current run.
    EXPECT_EQ(order->run, session.Run());
    EXPECT_EQ(order->items, TwoSlots());
    EXPECT_EQ(order->a, TwoSlotsA);

    // Each change of the list, of A or of the separator supersedes the search; a step that
    // changes nothing does not.
    run = session.Run();
    // Equal settings and a rename to the item's own name are both accepted and change nothing. An
    // item's own name does not count as a duplicate.
    session.SetSettings({});
    ASSERT_FALSE(session.Edit(u"새 반지", planner::NameColumn, u"새 반지"));
    EXPECT_EQ(session.Run(), run);
    session.Remove(u"불꽃 반지");
    EXPECT_GT(session.Run(), run);
    run = session.Run();
    session.SetSettings({u','});
    EXPECT_GT(session.Run(), run);
    // Puts the default separator back before the next calculation.
    session.SetSettings({});

    // A "계산" that wrote no lbl29: "—" for each candidate and the line that says why.
    session.WindowCalculated(With(TwoSlotsA, Field::edt9, u"abc"));
    shown = session.Shown();
    EXPECT_EQ(shown.status, u"마지막 \"계산\"이 기대 데미지를 쓰지 못해 조합을 따지지 않았습니다.");
    // Three rather than four, since "불꽃 반지" was removed above.
    ASSERT_EQ(shown.swaps.size(), 3u);
    for (const planner::OneSwap& swap : shown.swaps) {
        EXPECT_EQ(swap.replaces, u"");
        EXPECT_EQ(swap.expected, u"—");
        EXPECT_EQ(swap.rise, u"—");
    }
    EXPECT_FALSE(session.Search());

    session.WindowCalculated(TwoSlotsA);
    // A table of the header alone is accepted and empties the list. The status then speaks of the
    // missing items, although the last calculation was a good one.
    EXPECT_EQ(planner::PlainText(session.Import(planner::ItemTable({})).message), u"표의 장비 0개로 목록을 바꾸었습니다.");
    EXPECT_EQ(session.Shown().status, u"바꿔 볼 장비가 없습니다.");
    EXPECT_FALSE(session.Search()) << "no item, no search";
}

TEST(ItemsSession, WearsASetOfTheCurrentSearchOnly)
{
    Store store;
    planner::ItemsSession session = Started(TwoSlots(), store);
    session.WindowCalculated(TwoSlotsA);
    const std::optional<planner::SearchOrder> order = session.Search();
    ASSERT_TRUE(order);
    // The sets are listed best first. The search runs on the order's own list, A and settings, as
    // these are what the run number stands for.
    const planner::SetChoice best = Searched(order->items, order->a, order->settings).Best().sets.at(0).set;

    // A run other than the current one is refused even though the set itself is valid.
    EXPECT_FALSE(session.Wear(order->run + 1, best));
    EXPECT_FALSE(session.Wear(order->run, {0})) << "not a set of the list";
    // Wear returns the texts of A with the set worn, for the window to take over, and changes the
    // items' states at the same time.
    EXPECT_EQ(session.Wear(order->run, best), Base(u"400", u"100", u"100"));
    // In each slot the worn item becomes a candidate and its better one is worn: 0 gives way to 1,
    // and 3 to 4.
    const ItemState states[] = {ItemState::Candidate, ItemState::Worn, ItemState::Candidate,
                                ItemState::Candidate, ItemState::Worn, ItemState::Candidate};
    for (std::size_t i = 0; i < std::size(states); ++i)
        EXPECT_EQ(session.Items()[i].state, states[i]) << i;
    store.Write(session);
    EXPECT_EQ(planner::ReadKeptItems(store.text).items, session.Items()) << "kept as the player's change";
    // Wearing changed the states and so moved Run on, which makes a second use of the same result
    // stale.
    EXPECT_FALSE(session.Wear(order->run, best)) << "its search is superseded";

    // A set whose texts the window's fields cannot hold stays where it is.
    ASSERT_FALSE(session.Edit(u"치명 목걸이", planner::FirstFigureColumn, u"99999"));
    // Five digits fit an item's own cell, but the total of a set wearing this necklace need not
    // fit the window's field.
    ASSERT_FALSE(session.Edit(u"치명 목걸이", planner::FirstFigureColumn + 1, u"99999"));
    session.WindowCalculated(Base(u"400", u"100", u"100"));
    // Repeats the list and A the session now holds, so the chosen set belongs to the current state
    // and only its wearability can refuse it.
    const std::vector<planner::BestSet> sets = Searched(session.Items(), Base(u"400", u"100", u"100"), {}).Best().sets;
    const auto unwearable =
        std::find_if(sets.begin(), sets.end(), [](const planner::BestSet& set) { return !set.wearable; });
    // Asserted because the iterator is dereferenced next.
    ASSERT_NE(unwearable, sets.end());
    // Passes the current run, so the refusal cannot come from a superseded search.
    EXPECT_FALSE(session.Wear(session.Run(), unwearable->set));
}

// What the search shows after each report is what its one part, stepped as far, has found, and
// its order of swaps leads to the best found so far.
TEST(ItemsSearch, ShowsTheBestAndTheOrderToItAtEveryReport)
{
    // The search only ever learns of progress through Take. The same sets are stepped directly
    // beside it, to give the expected values at each report.
    planner::ItemsSearch search(TwoSlots(), TwoSlotsA, {}, 1);
    auto sets = std::make_shared<const planner::ItemSets>(TwoSlots(), TwoSlotsA, calc::TFormatSettings{});
    planner::BoundedSearch direct(sets);
    const planner::Outcome a = planner::Calculate(TwoSlotsA, {});
    EXPECT_TRUE(search.Order().empty());
    bool more = true;
    while (more) {
        // Small steps, so that reports are also compared before the end; the result says whether
        // work is left.
        more = direct.Step(2);
        ASSERT_TRUE(search.Take(0, planner::ReportOf(direct)));
        EXPECT_EQ(search.Finished(), !more);
        const planner::BestSets shown = search.Best();
        EXPECT_EQ(shown.progress, planner::BestSetsOf(direct, a).progress);
        ASSERT_EQ(shown.sets.size(), direct.Best().size());
        for (std::size_t i = 0; i < shown.sets.size(); ++i)
            EXPECT_EQ(shown.sets[i].set, direct.Best()[i].set);
        // Worked out afresh from the best set so far, since that set can change between two
        // reports and the order must follow it.
        const std::vector<planner::UpgradeStep> order = planner::UpgradeOrder(*sets, direct.Best().at(0).set, a);
        ASSERT_EQ(search.Order().size(), order.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            EXPECT_EQ(search.Order()[i].swap, order[i].swap);
    }
    EXPECT_TRUE(search.Finished());
    // Three rings times three necklaces make nine sets, all settled at the end.
    EXPECT_EQ(search.Settled(), 9u);
    EXPECT_EQ(search.Total(), 9u);
    // The best set differs from the worn one in both slots, so the order has two swaps.
    EXPECT_EQ(search.Order().size(), 2u);

    // Stopped part of the way through a list too large to settle in one slice (5^4 sets: the
    // search settles small groups whole), it says how far it got and that it stopped.
    planner::ItemList many;
    // Four slots of five items, the one with 10 worn in each. The second figure varies only in
    // slot "a" and is 1 elsewhere.
    for (const std::u16string slot : {u"a", u"b", u"c", u"d"})
        for (const std::u16string stat : {u"10", u"20", u"30", u"40", u"50"})
            many.push_back(MakeItem(slot + stat, slot, stat == u"10" ? ItemState::Worn : ItemState::Candidate,
                                    {{Field::edt3, stat}, {Field::edt8, slot == u"a" ? stat : u"1"}}));
    planner::ItemsSearch stopped(many, TwoSlotsA, {}, 1);
    planner::BoundedSearch part(std::make_shared<const planner::ItemSets>(many, TwoSlotsA, calc::TFormatSettings{}));
    part.Step(1);
    part.Stop();
    // Once stopped, a further step does nothing and reports no more work, although sets are left.
    EXPECT_FALSE(part.Step(1));
    ASSERT_TRUE(stopped.Take(0, planner::ReportOf(part)));
    EXPECT_TRUE(stopped.Best().stopped);
    // Makes sure the stop came before the end; with every set settled, the checks on a partial
    // search would prove little.
    ASSERT_LT(stopped.Settled(), stopped.Total());
    // Read from the search rather than fixed, since how many sets one step settles is the search's
    // own affair.
    const std::string settled = std::to_string(stopped.Settled());
    EXPECT_EQ(stopped.Best().progress,
              u"조합 625개 중 " + std::u16string(settled.begin(), settled.end()) + u"개를 따졌습니다.");
}

}  // namespace
