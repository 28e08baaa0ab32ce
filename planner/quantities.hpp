#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "calc/field_texts.hpp"
#include "layout/column_table.hpp"

namespace planner {

// One quantity a player can raise: its caption, its field, and the second field of a range,
// which rises with the first.
struct Quantity {
    std::u16string_view caption;
    calc::Field first;
    std::optional<calc::Field> second;
};

// The rows of the window's one-column layout, in its tab order, with their captions.
inline constexpr std::size_t QuantityCount = std::tuple_size_v<std::remove_cvref_t<decltype(layout::ColumnRows)>>;
const std::array<Quantity, QuantityCount>& Quantities();

// The row whose rise every other row is measured in: the main stat's.
std::size_t MainStatRow();

}  // namespace planner
