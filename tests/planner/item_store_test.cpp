// The list kept in a store: read back as written, figures at fault included; entries no rule
// reads counted and written back as they stood; and changes made on the stored text as read just
// then, so that two pages' changes both stay.
#include "planner/item_store.hpp"

#include <gtest/gtest.h>

#include "planner/item_columns.hpp"
#include "tests/planner/item_lists.hpp"

namespace {

using calc::Field;
using planner::ItemState;

std::vector<std::u16string> Names(const planner::ItemList& items)
{
    std::vector<std::u16string> names;
    for (const planner::Item& item : items)
        names.push_back(item.name);
    return names;
}

// The row of an item as the store writes it, for stored texts written by hand.
std::u16string Entry(std::u16string name, std::u16string slot, std::u16string state = u"")
{
    std::u16string entry = u"[\"" + name + u"\",\"" + slot + u"\",\"" + state + u"\"";
    for (std::size_t i = 0; i < planner::InputCount; ++i)
        entry += u",\"\"";
    return entry + u"]";
}

TEST(ItemStore, ReadsBackTheListAsTypedFiguresAtFaultIncluded)
{
    const planner::ItemList items{
        MakeItem(u"<b>\"반지\"</b> \\ 1", u"반지", ItemState::Worn, {{Field::edt3, u"120"}, {Field::edt9, u"5,5"}}),
        MakeItem(u"목걸이", u"목", ItemState::Fixed, {{Field::edt9, u"a\tb"}, {Field::edt1, u"1.5"}}),
        MakeItem(u"빈 것", u"반지", ItemState::Excluded),
        MakeItem(u"후보", u"목", ItemState::Candidate, {{Field::edt12, u"4"}}),
    };
    const std::u16string stored = planner::KeptItemsText(items);
    EXPECT_TRUE(stored.starts_with(u"[[\"<b>\\\"반지\\\"</b> \\\\ 1\",\"반지\",\"착용\",\"\",")) << "JSON, row by row";
    const planner::KeptItems kept = planner::ReadKeptItems(stored);
    EXPECT_EQ(kept.items, items);
    EXPECT_EQ(kept.unreadable, 0u);
    EXPECT_FALSE(planner::KeptItemsMessage(kept));
    EXPECT_EQ(planner::ReadKeptItems(u"").items.size(), 0u);
    EXPECT_EQ(planner::ReadKeptItems(u" []").unreadable, 0u);
}

TEST(ItemStore, CountsWhatNoRuleReadsAndWritesItBackAsItStood)
{
    const std::u16string unreadable[] = {
        u"7",
        u"{\"name\":\"x\"}",
        u"[\"숫자\",\"s\",\"\",1]",
        u"[\"16칸\",\"s\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"]",
        Entry(u"상태", u"s", u"worn"),
        Entry(u"", u"s"),
        Entry(std::u16string(41, u'x'), u"s"),
        Entry(u"줄\\n바꿈", u"s"),
        Entry(u"첫째", u"반지"),  // the name taken by the one before it
        Entry(u"셋째 착용", u"반지", u"착용"),
    };
    std::u16string stored = u"[" + Entry(u"첫째", u"반지", u"착용") + u"," + Entry(u"둘째", u"반지", u"고정");
    for (const std::u16string& entry : unreadable)
        stored += u"," + entry;
    stored += u",[\"짧은 줄\",\"목\"]]";

    const planner::KeptItems kept = planner::ReadKeptItems(stored);
    EXPECT_EQ(Names(kept.items), (std::vector<std::u16string>{u"첫째", u"둘째", u"짧은 줄"}));
    EXPECT_EQ(kept.unreadable, std::size(unreadable));
    ASSERT_TRUE(planner::KeptItemsMessage(kept));
    EXPECT_EQ(planner::PlainText(*planner::KeptItemsMessage(kept)), u"저장된 장비 중 읽을 수 없는 10개를 건너뛰었습니다.");

    const planner::ItemChange removed{u"둘째", std::nullopt, std::nullopt};
    const std::u16string changed = planner::WithItemChanges(stored, {&removed, 1});
    for (const std::u16string& entry : unreadable)
        EXPECT_NE(changed.find(entry), std::u16string::npos) << "an entry no rule reads stays as it stood";
    EXPECT_EQ(changed.find(u"둘째"), std::u16string::npos);

    // A text that is no list at all is kept whole, as a string the list holds first.
    const std::u16string broken = u"{\"items\": [";
    const planner::KeptItems none = planner::ReadKeptItems(broken);
    EXPECT_TRUE(none.items.empty());
    EXPECT_EQ(none.unreadable, 1u);
    const planner::ItemChange added{std::nullopt, MakeItem(u"새", u"s", ItemState::Candidate), std::nullopt};
    EXPECT_EQ(planner::WithItemChanges(broken, {&added, 1}), u"[\"{\\\"items\\\": [\"," + Entry(u"새", u"s") + u"]");
}

// Two pages read the same store; each then changes one cell of the same item, one renames
// another, one adds an item: the store ends up with every change.
TEST(ItemStore, KeepsBothPagesChanges)
{
    const planner::ItemList start{MakeItem(u"반지", u"손", ItemState::Worn, {{Field::edt3, u"10"}}),
                                  MakeItem(u"목걸이", u"목", ItemState::Candidate)};
    std::u16string stored = planner::KeptItemsText(start);

    planner::Item first = start[0];
    first.gives[planner::InputIndex(Field::edt3)] = u"20";
    const planner::ItemChange onFirstPage[] = {
        {u"반지", first, planner::FirstFigureColumn + 4},  // 주력스텟 수치, edt3
        {std::nullopt, MakeItem(u"새 장갑", u"손목", ItemState::Candidate), std::nullopt},
    };
    stored = planner::WithItemChanges(stored, onFirstPage);

    planner::Item second = start[0];  // as the second page read it, before the first page's change
    second.gives[planner::InputIndex(Field::edt9)] = u"5.5";
    planner::Item renamed = start[1];
    renamed.name = u"큰 목걸이";
    const planner::ItemChange onSecondPage[] = {
        {u"반지", second, planner::FirstFigureColumn + 6},  // 극대화 확률, edt9
        {u"목걸이", renamed, planner::NameColumn},
    };
    stored = planner::WithItemChanges(stored, onSecondPage);

    planner::Item both = start[0];
    both.gives[planner::InputIndex(Field::edt3)] = u"20";
    both.gives[planner::InputIndex(Field::edt9)] = u"5.5";
    const planner::ItemList expected{both, renamed, MakeItem(u"새 장갑", u"손목", ItemState::Candidate)};
    EXPECT_EQ(planner::ReadKeptItems(stored).items, expected);

    // A change to an item the other page removed brings the item back as it now is; a removal
    // of an item already gone changes nothing.
    const planner::ItemChange removed{u"반지", std::nullopt, std::nullopt};
    stored = planner::WithItemChanges(stored, {&removed, 1});
    stored = planner::WithItemChanges(stored, {&removed, 1});
    const planner::ItemChange stale{u"반지", first, planner::FirstFigureColumn + 4};
    stored = planner::WithItemChanges(stored, {&stale, 1});
    EXPECT_EQ(Names(planner::ReadKeptItems(stored).items),
              (std::vector<std::u16string>{u"큰 목걸이", u"새 장갑", u"반지"}));
}

TEST(ItemStore, ReplacesTheListWholeLeavingWhatItCannotRead)
{
    const std::u16string stored = u"[" + Entry(u"옛 반지", u"손") + u",\"메모\"," + Entry(u"옛 목걸이", u"목") + u"]";
    const planner::ItemList items = TwoSlots();
    const std::u16string replaced = planner::WithItemList(stored, items);
    EXPECT_EQ(replaced, planner::KeptItemsText(items).substr(0, planner::KeptItemsText(items).size() - 1) +
                            u",\"메모\"]");
    const planner::KeptItems kept = planner::ReadKeptItems(replaced);
    EXPECT_EQ(kept.items, items);
    EXPECT_EQ(kept.unreadable, 1u);
}

}  // namespace
