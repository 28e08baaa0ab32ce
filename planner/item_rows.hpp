#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "calc/format_settings.hpp"
#include "planner/item_columns.hpp"
#include "planner/items.hpp"

namespace planner {

// One item as the cells of a row, in the columns' order: how a table and a link carry it.
using ItemCells = std::array<std::u16string, ItemColumnCount>;
ItemCells CellsOf(const Item& item);

// The item whose cells these are, none where its state is not one of ItemStateTexts; no other
// rule is checked.
std::optional<Item> ItemOfCells(const ItemCells& cells);

// A row as it was read: its number where the player sees it (1 for the first) and its cells,
// as many as it had.
struct ItemRow {
    std::size_t number;
    std::vector<std::u16string> cells;
};

// Whether every cell of the row is empty: such a row is skipped.
bool IsBlankRow(const ItemRow& row);

// Says which row, and which column of it where there is one, breaks a rule: "3행 '극대화 확률': …".
std::u16string RowFaultMessage(std::size_t row, std::optional<std::size_t> column, std::u16string_view reason);

// The list that rows of items make, blank rows skipped, or the message naming the first rule
// broken, row by row and column by column: at most ItemColumnCount cells (missing ones are empty), then the list's rules,
// a state that is one of ItemStateTexts, and figures their fields take that are numbers.
std::variant<ItemList, std::u16string> ItemsOfRows(std::span<const ItemRow> rows, const calc::TFormatSettings& settings);

}  // namespace planner
