// Lists worked out by hand. Their figures are chosen so that every step of the calculation is
// exact in binary: the expected figure is 100 × (main stat / 100) × each bonus factor × the
// critical factor 1 + chance/100 × bonus/100.
#include <gtest/gtest.h>

#include "calc/field_texts.hpp"
#include "planner/best_sets.hpp"
#include "planner/one_swaps.hpp"
#include "planner/set_figures.hpp"
#include "planner/set_wearing.hpp"
#include "planner/swaps.hpp"
#include "planner/upgrade_order.hpp"
#include "tests/planner/item_lists.hpp"
#include "tests/planner/item_sets.hpp"
#include "tests/planner/worked_example.hpp"

namespace {

using calc::Field;
using planner::ItemState;

struct Row {
    std::u16string lbl29;
    // The change against A's figure, to two decimals: 800 over 300 gives +166.67%. No change is
    // written 0%, and a fall uses the minus sign U+2212, not a hyphen.
    std::u16string rise;
    std::u16string swaps;
};

void ExpectBest(const planner::BestSets& best, const std::vector<Row>& rows)
{
    // The sizes must match before the loop indexes both lists. A failed ASSERT leaves only this
    // helper, and the calling test goes on.
    ASSERT_EQ(best.sets.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("rank " + std::to_string(i + 1));
        // Ranks run 1, 2, 3 without gaps or sharing, even where figures are equal.
        EXPECT_EQ(best.sets[i].rank, i + 1);
        EXPECT_EQ(best.sets[i].results[planner::Expected], rows[i].lbl29);
        EXPECT_EQ(best.sets[i].rise, rows[i].rise);
        EXPECT_EQ(best.sets[i].swaps, rows[i].swaps);
    }
}

struct SwapRow {
    std::u16string item;
    // Empty when the slot wears nothing that would have to come off.
    std::u16string replaces;
    std::u16string expected;
    std::u16string rise;
};

void ExpectSwaps(const std::vector<planner::OneSwap>& swaps, const std::vector<SwapRow>& rows)
{
    ASSERT_EQ(swaps.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        EXPECT_EQ(swaps[i].item, rows[i].item);
        EXPECT_EQ(swaps[i].replaces, rows[i].replaces);
        EXPECT_EQ(swaps[i].expected, rows[i].expected);
        EXPECT_EQ(swaps[i].rise, rows[i].rise);
    }
}

// Figures and rises are cumulative: each step states the build after it and all steps before it,
// measured against A and not against the previous step.
void ExpectOrder(const std::vector<planner::UpgradeStep>& steps, const std::vector<planner::UpgradeStep>& expected)
{
    ASSERT_EQ(steps.size(), expected.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        EXPECT_EQ(steps[i].swap, expected[i].swap);
        EXPECT_EQ(steps[i].expected, expected[i].expected);
        EXPECT_EQ(steps[i].rise, expected[i].rise);
    }
}

TEST(ItemSets, TwoSlotsRankedByFigureThenSwapsThenPositions)
{
    const Searched searched = Search(TwoSlots(), Base(u"200", u"50", u"100"));
    // Each slot wears one item and has three to choose from, so there are 3 × 3 sets.
    ASSERT_EQ(searched.sets->Space().Count(), 9u);
    const planner::BestSets best = planner::BestSetsOf(searched.search, searched.a);
    // The new ring takes the main stat from 200 to 200 - 100 + 300 = 400, and the new necklace
    // takes the chance from 50 to 100, which doubles: 400 × 2 = 800. The worn set is 200 × 1.5 =
    // 300.
    ExpectBest(best, {
        {u"800", u"+166.67%", u"반지: 낡은 반지 → 새 반지, 목걸이: 낡은 목걸이 → 새 목걸이"},
        {u"600", u"+100.00%", u"반지: 낡은 반지 → 새 반지"},
        // Three at 400: one swap before two; then the positions 1, 5 before 2, 4.
        {u"400", u"+33.33%", u"목걸이: 낡은 목걸이 → 새 목걸이"},
        {u"400", u"+33.33%", u"반지: 낡은 반지 → 새 반지, 목걸이: 낡은 목걸이 → 치명 목걸이"},
        {u"400", u"+33.33%", u"반지: 낡은 반지 → 불꽃 반지, 목걸이: 낡은 목걸이 → 새 목걸이"},
        {u"300", u"0%", u"지금 착용한 조합"},
        {u"300", u"0%", u"반지: 낡은 반지 → 불꽃 반지"},
        {u"200", u"−33.33%", u"목걸이: 낡은 목걸이 → 치명 목걸이"},
        {u"200", u"−33.33%", u"반지: 낡은 반지 → 불꽃 반지, 목걸이: 낡은 목걸이 → 치명 목걸이"},
    });
    // The first three results leave the critical factor out here: 400 is the main stat's share,
    // and only the last one is doubled by the chance of 100 %.
    EXPECT_EQ(best.sets[0].results, (std::array<std::u16string, 4>{u"400", u"400", u"400", u"800"}));
    EXPECT_EQ(best.sets[4].results, (std::array<std::u16string, 4>{u"200", u"200", u"200", u"400"}));
    EXPECT_EQ(best.failed, u"계산이 실패한 조합: 0개");
    // No summary is given when some other set beats the worn one.
    EXPECT_EQ(best.summary, u"");
    EXPECT_EQ(best.progress, u"조합 9개 중 9개를 따졌습니다.");
    EXPECT_FALSE(best.stopped);

    const planner::ItemSets& sets = *searched.sets;
    planner::BuildTexts texts = Base(u"400", u"100", u"100");
    EXPECT_EQ(sets.TextsOf(best.sets[0].set).texts, texts);
    // Taking off both worn items leaves main stat 200 - 100 and chance 50 - 50. The critical
    // necklace then adds 200 to the bonus of 100, and the fire ring puts 100 into edt8.
    texts = Base(u"100", u"0", u"300");
    texts[planner::InputIndex(Field::edt8)] = u"100";
    EXPECT_EQ(sets.TextsOf(best.sets[8].set).texts, texts);
    // Wearing what is already worn must give back A's own texts, character for character.
    EXPECT_EQ(sets.TextsOf(sets.Space().Worn()).texts, sets.A());
}

TEST(ItemSets, TwoSlotsOneSwapEach)
{
    const Searched searched = Search(TwoSlots(), Base(u"200", u"50", u"100"));
    // Each candidate is tried alone over the worn set. The fire ring loses half the main stat and
    // doubles by element, 100 × 2 × 1.5 = 300, so it ends level with A.
    ExpectSwaps(planner::OneSwaps(*searched.sets, searched.a), {
        {u"새 반지", u"낡은 반지", u"600", u"+100.00%"},
        {u"새 목걸이", u"낡은 목걸이", u"400", u"+33.33%"},
        {u"불꽃 반지", u"낡은 반지", u"300", u"0%"},
        {u"치명 목걸이", u"낡은 목걸이", u"200", u"−33.33%"},
    });
}

TEST(ItemSets, TwoSlotsOrderOfSwapsTakesTheHigherStepFirst)
{
    const Searched searched = Search(TwoSlots(), Base(u"200", u"50", u"100"));
    // Both swaps lead to the best set; the ring alone reaches 600 and the necklace alone 400, so
    // the ring goes first. The last step must arrive at the best set's own 800.
    ExpectOrder(planner::UpgradeOrder(*searched.sets, searched.search.Best()[0].set, searched.a), {
        {u"반지: 낡은 반지 → 새 반지", u"600", u"+100.00%"},
        {u"목걸이: 낡은 목걸이 → 새 목걸이", u"800", u"+166.67%"},
    });
}

TEST(ItemSets, WearingASetWearsItsItemsAndPutsItsTexts)
{
    const Searched searched = Search(TwoSlots(), Base(u"200", u"50", u"100"));
    const std::optional<planner::Wearing> wearing = planner::Wear(*searched.sets, searched.search.Best()[0].set);
    ASSERT_TRUE(wearing.has_value());
    EXPECT_EQ(wearing->texts, Base(u"400", u"100", u"100"));
    // In list order: the new ring and the new necklace become worn, and the items they replace
    // turn into candidates, so they stay open to later searches.
    const ItemState states[] = {ItemState::Candidate, ItemState::Worn, ItemState::Candidate,
                                ItemState::Candidate, ItemState::Worn, ItemState::Candidate};
    ASSERT_EQ(wearing->items.size(), std::size(states));
    for (std::size_t i = 0; i < std::size(states); ++i) {
        EXPECT_EQ(wearing->items[i].state, states[i]) << i;
        EXPECT_EQ(wearing->items[i].name, TwoSlots()[i].name);
    }
    // Worn again from there, the same list over the set's texts finds the same best, now worn.
    const Searched again = Search(wearing->items, wearing->texts);
    EXPECT_EQ(planner::BestSetsOf(again.search, again.a).summary, u"지금 착용한 조합이 가장 좋습니다.");
    EXPECT_EQ(planner::BestSetsOf(again.search, again.a).sets[0].swaps, u"지금 착용한 조합");
}

TEST(ItemSets, SaysSoWhenTheWornSetIsBest)
{
    planner::ItemList items = TwoSlots();
    // With the strongest ring and necklace excluded, two choices remain in each slot, 2 × 2 = 4
    // sets.
    items[1].state = ItemState::Excluded;
    items[4].state = ItemState::Excluded;
    const Searched searched = Search(items, Base(u"200", u"50", u"100"));
    ASSERT_EQ(searched.sets->Space().Count(), 4u);
    const planner::BestSets best = planner::BestSetsOf(searched.search, searched.a);
    // The fire ring set also reaches 300, but the worn set needs no swap, wins the tie and counts
    // as best.
    EXPECT_EQ(best.summary, u"지금 착용한 조합이 가장 좋습니다.");
    ExpectBest(best, {
        {u"300", u"0%", u"지금 착용한 조합"},
        {u"300", u"0%", u"반지: 낡은 반지 → 불꽃 반지"},
        {u"200", u"−33.33%", u"목걸이: 낡은 목걸이 → 치명 목걸이"},
        {u"200", u"−33.33%", u"반지: 낡은 반지 → 불꽃 반지, 목걸이: 낡은 목걸이 → 치명 목걸이"},
    });
    // The target is the worn set itself, so there is nothing to swap.
    EXPECT_TRUE(planner::UpgradeOrder(*searched.sets, best.sets[0].set, searched.a).empty());
    // Items set aside are in no set and have no swap of their own.
    ExpectSwaps(planner::OneSwaps(*searched.sets, searched.a), {
        {u"불꽃 반지", u"낡은 반지", u"300", u"0%"},
        {u"치명 목걸이", u"낡은 목걸이", u"200", u"−33.33%"},
    });
}

// A slot wearing two of four rings; A is 300, main stat 300 with both worn rings' 100 inside.
// The big ring gives 300, the fire ring ×2 by element.
planner::ItemList TwoOfFour()
{
    return {
        MakeItem(u"첫째 반지", u"반지", ItemState::Worn, {{Field::edt3, u"100"}}),
        MakeItem(u"둘째 반지", u"반지", ItemState::Worn, {{Field::edt3, u"100"}}),
        MakeItem(u"큰 반지", u"반지", ItemState::Candidate, {{Field::edt3, u"300"}}),
        MakeItem(u"불꽃 반지", u"반지", ItemState::Candidate, {{Field::edt8, u"100"}}),
    };
}

TEST(ItemSets, ASlotWearingTwoOfFourHasSixSets)
{
    const Searched searched = Search(TwoOfFour(), Base(u"300", u"0", u"0"));
    // Two of four rings can be chosen in 6 ways, and the order within the slot does not count.
    ASSERT_EQ(searched.sets->Space().Count(), 6u);
    const planner::BestSets best = planner::BestSetsOf(searched.search, searched.a);
    // With both worn rings off, 300 - 200 + 300 = 400, doubled by element to 800. Keeping one of
    // them beside the big ring gives 300 - 100 + 300 = 500; beside the fire ring, 200 × 2 = 400.
    ExpectBest(best, {
        {u"800", u"+166.67%", u"반지: 첫째 반지 → 큰 반지, 반지: 둘째 반지 → 불꽃 반지"},
        // Equal figures, swaps and new items: the set keeping the earlier ring comes first.
        {u"500", u"+66.67%", u"반지: 둘째 반지 → 큰 반지"},
        {u"500", u"+66.67%", u"반지: 첫째 반지 → 큰 반지"},
        {u"400", u"+33.33%", u"반지: 둘째 반지 → 불꽃 반지"},
        {u"400", u"+33.33%", u"반지: 첫째 반지 → 불꽃 반지"},
        {u"300", u"0%", u"지금 착용한 조합"},
    });
    // Either worn ring makes the same figure when replaced: the earlier one goes.
    ExpectSwaps(planner::OneSwaps(*searched.sets, searched.a), {
        {u"큰 반지", u"첫째 반지", u"500", u"+66.67%"},
        {u"불꽃 반지", u"첫째 반지", u"400", u"+33.33%"},
    });
    // The big ring comes first because it reaches 500 at once, against 400 for the fire ring.
    ExpectOrder(planner::UpgradeOrder(*searched.sets, best.sets[0].set, searched.a), {
        {u"반지: 첫째 반지 → 큰 반지", u"500", u"+66.67%"},
        {u"반지: 둘째 반지 → 불꽃 반지", u"800", u"+166.67%"},
    });
}

TEST(ItemSets, AFixedItemIsInEverySetAndNeverSwapped)
{
    planner::ItemList items = TwoOfFour();
    items[0].state = ItemState::Fixed;
    const Searched fixed = Search(items, Base(u"300", u"0", u"0"));
    // The fixed ring takes one of the two places, which leaves three rings for the other.
    ASSERT_EQ(fixed.sets->Space().Count(), 3u);
    ExpectBest(planner::BestSetsOf(fixed.search, fixed.a), {
        {u"500", u"+66.67%", u"반지: 둘째 반지 → 큰 반지"},
        {u"400", u"+33.33%", u"반지: 둘째 반지 → 불꽃 반지"},
        {u"300", u"0%", u"지금 착용한 조합"},
    });
    // The worse worn ring goes, not the earlier one, where both may.
    items[0].state = ItemState::Worn;
    // The second ring now gives 0 and A's 200 holds only the first ring's 100. Replacing the
    // second yields 200 - 0 + 300 = 500, replacing the first only 400.
    items[1].gives[planner::InputIndex(Field::edt3)] = u"0";
    const Searched weaker = Search(items, Base(u"200", u"0", u"0"));
    ExpectSwaps(planner::OneSwaps(*weaker.sets, weaker.a), {
        {u"큰 반지", u"둘째 반지", u"500", u"+150.00%"},
        {u"불꽃 반지", u"둘째 반지", u"400", u"+100.00%"},
    });
    // Both fixed: one set, and no swap to weigh.
    items[0].state = ItemState::Fixed;
    // With both places fixed, the candidates can go nowhere, and the single set is the worn one.
    items[1].state = ItemState::Fixed;
    const Searched both = Search(items, Base(u"200", u"0", u"0"));
    EXPECT_EQ(both.sets->Space().Count(), 1u);
    EXPECT_TRUE(planner::OneSwaps(*both.sets, both.a).empty());
    EXPECT_EQ(planner::BestSetsOf(both.search, both.a).summary, u"지금 착용한 조합이 가장 좋습니다.");
}

TEST(ItemSets, ASlotWithNothingWornMayWearOneItemOrNone)
{
    const planner::ItemList items{
        MakeItem(u"낡은 반지", u"반지", ItemState::Worn, {{Field::edt3, u"100"}}),
        MakeItem(u"새 목걸이", u"목걸이", ItemState::Candidate, {{Field::edt9, u"50"}}),
        MakeItem(u"빈 목걸이", u"목걸이", ItemState::Candidate),
    };
    const Searched searched = Search(items, Base(u"200", u"0", u"100"));
    // The ring slot has just its worn ring, while the empty necklace slot offers nothing or either
    // necklace: 1 × 3 sets.
    ASSERT_EQ(searched.sets->Space().Count(), 3u);
    // A chance of 50 at a bonus of 100 gives 200 × 1.5 = 300. The necklace without figures ties
    // with the worn set and ranks below it because it costs a swap.
    ExpectBest(planner::BestSetsOf(searched.search, searched.a), {
        {u"300", u"+50.00%", u"목걸이: 없음 → 새 목걸이"},
        {u"200", u"0%", u"지금 착용한 조합"},
        {u"200", u"0%", u"목걸이: 없음 → 빈 목걸이"},
    });
    ExpectSwaps(planner::OneSwaps(*searched.sets, searched.a), {
        {u"새 목걸이", u"", u"300", u"+50.00%"},
        {u"빈 목걸이", u"", u"200", u"0%"},
    });
    const planner::ItemSets& sets = *searched.sets;
    // Adding an item that gives nothing must leave A's texts as they are.
    EXPECT_EQ(sets.TextsOf(SetWearing(sets, {u"낡은 반지", u"빈 목걸이"})).texts, sets.A());
    const std::optional<planner::Wearing> wearing = planner::Wear(sets, SetWearing(sets, {u"낡은 반지", u"새 목걸이"}));
    ASSERT_TRUE(wearing.has_value());
    // Only the chosen necklace becomes worn; its rival in the same slot stays a candidate.
    EXPECT_EQ(wearing->items[1].state, ItemState::Worn);
    EXPECT_EQ(wearing->items[2].state, ItemState::Candidate);
    EXPECT_EQ(wearing->texts[planner::InputIndex(Field::edt9)], u"50");
}

struct TextCase {
    std::u16string a;         // A's text of the field
    std::u16string worn;      // what the worn item gives there
    std::u16string swapped;   // what the item in its place gives
    std::u16string expected;  // the set's text
};

// Each case pairs the field under test with its texts, so one test body serves both the
// whole-number field edt3 and the decimal field edt9.
class SetTextTest : public testing::TestWithParam<std::pair<Field, TextCase>> {};

// One slot: the worn item and one in its place; the set with the other item.
TEST_P(SetTextTest, IsAsExactValueOrAsOwnTextWhereNothingChanges)
{
    const auto& [field, c] = GetParam();
    // A comma in A's edt9 text selects the comma as separator; the other cases use the point.
    const calc::TFormatSettings settings{field == Field::edt9 && c.a.find(u',') != std::u16string::npos ? u',' : u'.'};
    planner::BuildTexts a = Base(u"200", u"0", u"0");
    a[planner::InputIndex(field)] = c.a;
    const planner::ItemSets sets({MakeItem(u"옛", u"s", ItemState::Worn, {{field, c.worn}}),
                                  MakeItem(u"새", u"s", ItemState::Candidate, {{field, c.swapped}})},
                                 a, settings);
    // The expected text is A minus the worn item plus the one in its place: 30 - 5.5 + 10 = 34.5.
    // Only the new item is named, so the old one comes off.
    const planner::SetTexts texts = sets.TextsOf(SetWearing(sets, {u"새"}));
    EXPECT_EQ(texts.texts[planner::InputIndex(field)], c.expected);
    EXPECT_FALSE(texts.tooLong);
    EXPECT_FALSE(texts.faulty);
}

// An empty figure counts as nothing given. Where old and new are equal in value, such as 100 and
// 0100, A's text is kept as typed, be it 1e3, -0 or .5; otherwise the result is written in plain
// digits.
INSTANTIATE_TEST_SUITE_P(
    Texts, SetTextTest,
    testing::Values(std::pair{Field::edt3, TextCase{u"1e3", u"100", u"300", u"1200"}},
                    std::pair{Field::edt3, TextCase{u"1e3", u"100", u"", u"900"}},
                    std::pair{Field::edt3, TextCase{u"1e3", u"100", u"0100", u"1e3"}},  // equal in sum
                    std::pair{Field::edt3, TextCase{u" 42 ", u"", u"8", u"50"}},
                    std::pair{Field::edt9, TextCase{u"-0", u"", u"5", u"5"}},
                    std::pair{Field::edt9, TextCase{u"-0", u"", u"0", u"-0"}},
                    std::pair{Field::edt9, TextCase{u"-0", u"1", u"", u"-1"}},
                    std::pair{Field::edt9, TextCase{u".5", u"", u"5.5", u"6"}},
                    std::pair{Field::edt9, TextCase{u".5", u"0.25", u".25", u".5"}},
                    std::pair{Field::edt9, TextCase{u"12,5", u"2,5", u"0,25", u"10,25"}},
                    std::pair{Field::edt9, TextCase{u"12,5", u"2,5", u"5", u"15"}},
                    std::pair{Field::edt9, TextCase{u"30", u"5.5", u"10", u"34.5"}},
                    std::pair{Field::edt9, TextCase{u"30", u"5.5", u"", u"24.5"}},
                    std::pair{Field::edt9, TextCase{u"30", u"5.5", u"-1e1", u"14.5"}},
                    std::pair{Field::edt9, TextCase{u"150", u"", u"1", u"151"}}));  // as typed, before the clamp

TEST(ItemSets, CritChanceFiguresWithAFractionAreWeighedExactly)
{
    // A's chance 30 holds the worn necklace's 5.5; the other gives 10: chance 34.5 at bonus 100.
    const Searched searched = Search({MakeItem(u"옛", u"목걸이", ItemState::Worn, {{Field::edt9, u"5.5"}}),
                                      MakeItem(u"새", u"목걸이", ItemState::Candidate, {{Field::edt9, u"10"}})},
                                     Base(u"100", u"30", u"100"));
    const planner::BestSets best = planner::BestSetsOf(searched.search, searched.a);
    ASSERT_EQ(best.sets.size(), 2u);
    EXPECT_EQ(best.sets[0].swaps, u"목걸이: 옛 → 새");
    // Typing 34.5 straight into the build must give the same result as reaching it through the
    // swap, 30 - 5.5 + 10.
    const planner::Outcome direct = planner::Calculate(Base(u"100", u"34.5", u"100"), {});
    EXPECT_EQ(best.sets[0].results[planner::Expected], direct.results[planner::Expected]->text);
    // The underlying figures are compared too, since equal texts could hide a difference lost in
    // rounding.
    EXPECT_EQ(searched.search.Best()[0].outcome.results[planner::Expected]->figure,
              direct.results[planner::Expected]->figure);
    EXPECT_EQ(best.sets[0].results[planner::Expected], u"134");  // 100 × 1.345
}

// Near the top of the 64-bit range: main stat 999999, skill 9999 and three bonuses at 9999 make
// about 1.03 × 10^17; a fourth bonus passes 2^63 in the base stage, and a chance of 100 % with
// the bonus of 99999 % passes it in the guarded stage.
planner::BuildTexts Large()
{
    return {u"99999", u"99999", u"999999", u"0", u"0", u"9999", u"9999", u"9999", u"0", u"99999", u"9999", u"0"};
}

planner::ItemList Failing()
{
    // Nothing is worn in either slot, so the set wearing nothing is A itself. Each item fails in
    // its own way: the ring in the base stage, the critical necklace in the guarded stage, and the
    // odd one by a text that is not a number.
    return {
        MakeItem(u"거대한 반지", u"반지", ItemState::Candidate, {{Field::edt12, u"9999"}}),
        MakeItem(u"치명 목걸이", u"목걸이", ItemState::Candidate, {{Field::edt9, u"100"}}),
        MakeItem(u"이상한 목걸이", u"목걸이", ItemState::Candidate, {{Field::edt9, u"abc"}}),
    };
}

TEST(ItemSets, SetsThatFailShowWhatTheirStageShowsAndRankLast)
{
    const Searched searched = Search(Failing(), Large());
    ASSERT_TRUE(searched.a.results[planner::Expected].has_value());
    const planner::BestSets best = planner::BestSetsOf(searched.search, searched.a);
    // Two ring choices times three necklace choices make six sets. Only the one without any item
    // can be calculated; the other five are counted as failed and left out of the ranking.
    ASSERT_EQ(best.sets.size(), 1u);
    EXPECT_EQ(best.sets[0].swaps, u"지금 착용한 조합");
    EXPECT_EQ(best.failed, u"계산이 실패한 조합: 5개");
    EXPECT_EQ(best.summary, u"지금 착용한 조합이 가장 좋습니다.");

    const std::vector<planner::OneSwap> swaps = planner::OneSwaps(*searched.sets, searched.a);
    // Swaps that fail are still listed, in the order of the items, with a dash for figure and
    // rise.
    ExpectSwaps(swaps, {
        {u"거대한 반지", u"", u"—", u"—"},
        {u"치명 목걸이", u"", u"—", u"—"},
        {u"이상한 목걸이", u"", u"—", u"—"},
    });
    // Puts the critical necklace's chance directly into the build. The first three results exist
    // and only the last fails, so the swap must show those three and a dash.
    const planner::Outcome guarded = planner::Calculate(With(Large(), Field::edt9, u"100"), {});
    ASSERT_TRUE(guarded.results[2].has_value());
    ASSERT_FALSE(guarded.results[3].has_value());
    EXPECT_EQ(planner::ShownResults(swaps[1].weighed.outcome),
              (std::array<std::u16string, 4>{guarded.results[0]->text, guarded.results[1]->text,
                                              guarded.results[2]->text, u"—"}));
    const std::array<std::u16string, 4> none{u"—", u"—", u"—", u"—"};
    EXPECT_EQ(planner::ShownResults(swaps[0].weighed.outcome), none);  // lbl17 itself fails
    EXPECT_EQ(planner::ShownResults(swaps[2].weighed.outcome), none);  // not weighed at all

    // The base stage failing after lbl17 still shows nothing: here lbl18 fails alone.
    planner::BuildTexts lowZero = With(With(Large(), Field::edt1, u"0"), Field::edt12, u"9999");
    const planner::Outcome late = planner::Calculate(lowZero, {});
    // Zero times any factor is zero, so the first result survives the fourth bonus, while the one
    // built on the remaining 99999 does not. A value being present is therefore not enough for it
    // to be shown.
    ASSERT_TRUE(late.results[0].has_value());
    EXPECT_EQ(planner::ShownResults(late), none);
}

TEST(ItemSets, AFaultyWornItemFailsEverySet)
{
    const Searched searched = Search({MakeItem(u"옛", u"목걸이", ItemState::Worn, {{Field::edt9, u"x"}}),
                                      MakeItem(u"새", u"목걸이", ItemState::Candidate, {{Field::edt9, u"1"}})},
                                     Base(u"100", u"30", u"100"));
    EXPECT_TRUE(searched.search.Best().empty());
    // Even the set without the worn necklace fails: its texts are A less what that necklace gives,
    // and x cannot be subtracted.
    EXPECT_EQ(searched.search.Failed(), 2u);
    EXPECT_EQ(planner::BestSetsOf(searched.search, searched.a).summary, u"기대 데미지를 쓴 조합이 없습니다.");
}

TEST(ItemSets, ASetTooLongForTheWindowIsWeighedButCannotBeWorn)
{
    // 999999 + 1 makes 1000000, seven characters where the field takes six. The calculation has no
    // such limit, so the set still ranks first.
    const Searched searched = Search({MakeItem(u"반지", u"반지", ItemState::Candidate, {{Field::edt3, u"1"}})},
                                     Base(u"999999", u"0", u"0"));
    const planner::BestSets best = planner::BestSetsOf(searched.search, searched.a);
    ASSERT_EQ(best.sets.size(), 2u);
    EXPECT_EQ(best.sets[0].swaps, u"반지: 없음 → 반지");
    EXPECT_EQ(best.sets[0].results[planner::Expected], u"1000000");  // main stat 1000000: × 10000
    EXPECT_FALSE(best.sets[0].wearable);
    EXPECT_TRUE(best.sets[1].wearable);
    EXPECT_TRUE(searched.sets->TextsOf(best.sets[0].set).tooLong);
    EXPECT_EQ(searched.sets->TextsOf(best.sets[0].set).texts[planner::InputIndex(Field::edt3)], u"1000000");
    // Wear gives no value for such a set, so neither texts nor item states are handed out for it;
    // the worn set can still be put on.
    EXPECT_FALSE(planner::Wear(*searched.sets, best.sets[0].set).has_value());
    EXPECT_TRUE(planner::Wear(*searched.sets, best.sets[1].set).has_value());
}

}  // namespace
