#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "calc/field_texts.hpp"
#include "planner/build_texts.hpp"

namespace planner {

// The columns an item is written in, in a table and in the list: its name, its slot, its state,
// then its twelve figures in the window's tab order.
inline constexpr std::size_t NameColumn = 0;
inline constexpr std::size_t SlotColumn = 1;
inline constexpr std::size_t StateColumn = 2;
inline constexpr std::size_t FirstFigureColumn = 3;
inline constexpr std::size_t ItemColumnCount = FirstFigureColumn + InputCount;

// One figure an item can give: the caption it is known by and its field. A range's two fields
// are its caption with "최소" and with "최대".
struct FigureColumn {
    std::u16string caption;
    calc::Field field;
};

// The twelve figures in the window's tab order, their captions read from the window's layout.
const std::array<FigureColumn, InputCount>& FigureColumns();

// The caption of one of the ItemColumnCount columns.
const std::u16string& ColumnCaption(std::size_t column);

}  // namespace planner
