/*
 * Pins the list of quantities that can be raised: captions, the field or pair of fields behind
 * each, and their order. Other code finds the main stat's row through MainStatRow, so the index
 * must keep pointing at the entry for edt3.
 */
#include "planner/quantities.hpp"

#include <gtest/gtest.h>

namespace {

using calc::Field;

TEST(Quantities, AreTheTenFiguresAPlayerRaisesInTheWindowsTabOrder)
{
    // The order is not that of the field numbers: edt4 and edt5 come before edt3. A second field
    // marks a range whose two ends belong to one quantity.
    const planner::Quantity expected[] = {
        {u"무기공격력", Field::edt1, Field::edt2},
        {u"추가 피해", Field::edt4, Field::edt5},
        {u"주력스텟 수치", Field::edt3, std::nullopt},
        {u"스킬 공격력", Field::edt6, std::nullopt},
        {u"극대화 확률", Field::edt9, std::nullopt},
        {u"극대화 피해 보너스", Field::edt10, std::nullopt},
        {u"스킬 피해 증가", Field::edt7, std::nullopt},
        {u"속성 피해 증가", Field::edt8, std::nullopt},
        {u"정예 추가 피해", Field::edt11, std::nullopt},
        {u"종족 피해 증가", Field::edt12, std::nullopt},
    };
    // Stops the test on a length mismatch, since the loop indexes both lists up to QuantityCount.
    ASSERT_EQ(planner::QuantityCount, std::size(expected));
    for (std::size_t i = 0; i < planner::QuantityCount; ++i) {
        const planner::Quantity& quantity = planner::Quantities()[i];
        EXPECT_EQ(quantity.caption, expected[i].caption) << i;
        EXPECT_EQ(quantity.first, expected[i].first) << i;
        EXPECT_EQ(quantity.second, expected[i].second) << i;
    }
    EXPECT_EQ(planner::Quantities()[planner::MainStatRow()].first, Field::edt3);
}

}  // namespace
