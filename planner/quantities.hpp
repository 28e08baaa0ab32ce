#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "calc/field_texts.hpp"

namespace planner {

// One quantity a player can raise: its caption, its field, and the second field of a range,
// which rises with the first.
struct Quantity {
    std::u16string_view caption;
    calc::Field first;
    std::optional<calc::Field> second;
};

// In the window's tab order.
inline constexpr std::size_t QuantityCount = 10;
inline constexpr std::array<Quantity, QuantityCount> Quantities{{
    {u"무기공격력", calc::Field::edt1, calc::Field::edt2},
    {u"추가 피해", calc::Field::edt4, calc::Field::edt5},
    {u"주력스텟 수치", calc::Field::edt3, std::nullopt},
    {u"스킬 공격력", calc::Field::edt6, std::nullopt},
    {u"극대화 확률", calc::Field::edt9, std::nullopt},
    {u"극대화 피해 보너스", calc::Field::edt10, std::nullopt},
    {u"스킬 피해 증가", calc::Field::edt7, std::nullopt},
    {u"속성 피해 증가", calc::Field::edt8, std::nullopt},
    {u"정예 추가 피해", calc::Field::edt11, std::nullopt},
    {u"종족 피해 증가", calc::Field::edt12, std::nullopt},
}};

// The row whose rise every other row is measured in.
inline constexpr std::size_t MainStatRow = 2;

}  // namespace planner
