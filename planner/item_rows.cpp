/*
 * Converts between items and rows of text cells. CellsOf and ItemOfCells map a single item each
 * way, while ItemsOfRows builds a whole list, with ReadItem testing each row against the items
 * accepted before it. A clash between two rows is therefore reported at the later one, and the
 * first fault ends the reading.
 */
#include "planner/item_rows.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "planner/count_text.hpp"
#include "planner/item_rules.hpp"
#include "planner/item_texts.hpp"
#include "planner/message.hpp"

namespace planner {
namespace {

// The item a row of at most ItemColumnCount cells gives, or the first fault of its cells.
std::variant<Item, ItemFault> ReadItem(const std::vector<std::u16string>& cells, std::span<const Item> before,
                                          const calc::TFormatSettings& settings)
{
    if (cells.size() > ItemColumnCount)
        return ItemFault{std::nullopt, std::u16string(ItemText("cells-too-many"))};
    // A short row reads as if its missing cells were empty.
    const auto cell = [&](std::size_t column) { return column < cells.size() ? cells[column] : std::u16string(); };
    Item item;
    item.name = cell(NameColumn);
    item.slot = cell(SlotColumn);
    // A row holds the figures in tab order and the item holds them by InputIndex; the column's
    // field links the two orders.
    for (std::size_t i = 0; i < InputCount; ++i)
        item.gives[InputIndex(FigureColumns()[i].field)] = cell(FirstFigureColumn + i);
    const std::optional<ItemState> state = ItemStateNamed(cell(StateColumn));
    item.state = state.value_or(ItemState::Candidate);
    // The columns are checked in their order: the state's own text comes after the name and slot.
    if (std::optional<ItemFault> fault = ListFaultOf(item, before);
        fault && (!fault->column || *fault->column < StateColumn))
        return *std::move(fault);
    if (!state)
        return ItemFault{StateColumn, std::u16string(ItemText("state-unknown"))};
    // The item has not changed since the first check, so what can turn up here is a fault passed
    // over there, such as too many worn items in the slot.
    if (std::optional<ItemFault> fault = ListFaultOf(item, before))
        return *std::move(fault);
    if (std::optional<ItemFault> fault = FirstFigureFault(item, settings))
        return *std::move(fault);
    return item;
}

}  // namespace

ItemCells CellsOf(const Item& item)
{
    ItemCells cells;
    cells[NameColumn] = item.name;
    cells[SlotColumn] = item.slot;
    cells[StateColumn] = std::u16string(TextOf(item.state));
    for (std::size_t i = 0; i < InputCount; ++i)
        cells[FirstFigureColumn + i] = item.gives[InputIndex(FigureColumns()[i].field)];
    return cells;
}

std::optional<Item> ItemOfCells(const ItemCells& cells)
{
    const std::optional<ItemState> state = ItemStateNamed(cells[StateColumn]);
    if (!state)
        return std::nullopt;
    Item item{cells[NameColumn], cells[SlotColumn], *state, {}};
    for (std::size_t i = 0; i < InputCount; ++i)
        item.gives[InputIndex(FigureColumns()[i].field)] = cells[FirstFigureColumn + i];
    return item;
}

bool IsBlankRow(const ItemRow& row)
{
    // A row without cells is blank too, but a cell holding a space is not empty.
    return std::all_of(row.cells.begin(), row.cells.end(), [](const std::u16string& cell) { return cell.empty(); });
}

std::u16string RowFaultMessage(std::size_t row, std::optional<std::size_t> column, std::u16string_view reason)
{
    const std::u16string where = column ? Filled(ItemText("fault-at"), ColumnCaption(*column), CountText(row))
                                        : Filled(ItemText("fault-in-row"), u"", CountText(row));
    return where + std::u16string(reason);
}

std::variant<ItemList, std::u16string> ItemsOfRows(std::span<const ItemRow> rows, const calc::TFormatSettings& settings)
{
    ItemList items;
    for (const ItemRow& row : rows) {
        // Skipped rows keep their numbers: with row 2 blank, a fault in the next row is still
        // reported at 3.
        if (IsBlankRow(row))
            continue;
        // The span over items is made anew for each row, so the push_back below may move the
        // storage.
        std::variant<Item, ItemFault> read = ReadItem(row.cells, items, settings);
        if (const ItemFault* fault = std::get_if<ItemFault>(&read))
            return RowFaultMessage(row.number, fault->column, fault->reason);
        items.push_back(std::get<Item>(std::move(read)));
    }
    return items;
}

}  // namespace planner
