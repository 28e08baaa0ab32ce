/*
 * Writes the list as tab-separated text and reads such text back. Reading splits the text into
 * numbered rows, passes over blank ones at the top, checks and removes a header if there is one,
 * and hands the remaining rows to ItemsOfRows, which applies the settings.
 */
#include "planner/item_table.hpp"

#include <span>
#include <vector>

#include "planner/item_columns.hpp"
#include "planner/item_rows.hpp"
#include "planner/item_texts.hpp"

namespace planner {
namespace {

constexpr char16_t CellEnd = u'\t';
constexpr std::u16string_view RowEnd = u"\r\n";

// Gives one part more than there are separators: "a", TAB, TAB, "b" yields "a", "" and "b", and an
// empty text yields one empty part.
std::vector<std::u16string> Split(std::u16string_view text, char16_t separator)
{
    std::vector<std::u16string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end == std::u16string_view::npos ? end : end - start));
        if (end == std::u16string_view::npos)
            return parts;
        start = end + 1;
    }
}

std::vector<ItemRow> RowsOf(std::u16string_view table)
{
    if (table.starts_with(u'\uFEFF'))
        table.remove_prefix(1);
    std::vector<ItemRow> rows;
    std::size_t number = 0;
    for (std::u16string line : Split(table, u'\n')) {
        if (line.ends_with(u'\r'))
            line.pop_back();
        // Numbers start at 1 and are given before blank rows are skipped, so a fault message names
        // the row as it stands in the pasted text.
        rows.push_back({++number, Split(line, CellEnd)});
    }
    return rows;
}

bool IsHeader(const ItemRow& row)
{
    return !row.cells.empty() && row.cells[NameColumn] == ColumnCaption(NameColumn);
}

// The first cell where a header row differs from the captions; none when it matches.
std::optional<std::size_t> HeaderFault(const ItemRow& row)
{
    // A header that is too short is at fault at its first missing column. Cells beyond the last
    // column are not looked at here; ReadItemTable counts them first.
    for (std::size_t column = 0; column < ItemColumnCount; ++column)
        if (column >= row.cells.size() || row.cells[column] != ColumnCaption(column))
            return column;
    return std::nullopt;
}

}  // namespace

std::u16string ItemTable(const ItemList& items)
{
    std::u16string table;
    for (std::size_t column = 0; column < ItemColumnCount; ++column) {
        if (column)
            table += CellEnd;
        table += ColumnCaption(column);
    }
    for (const Item& item : items) {
        // The row end goes before each item, not after it, so an empty list gives the header alone
        // with no line break.
        table += RowEnd;
        const ItemCells cells = CellsOf(item);
        for (std::size_t column = 0; column < ItemColumnCount; ++column) {
            if (column)
                table += CellEnd;
            table += cells[column];
        }
    }
    return table;
}

std::variant<ItemList, std::u16string> ReadItemTable(std::u16string_view table, const calc::TFormatSettings& settings)
{
    const std::vector<ItemRow> rows = RowsOf(table);
    // The span only narrows as rows are skipped; it points into rows, which must outlive it.
    std::span<const ItemRow> items(rows);
    while (!items.empty() && IsBlankRow(items.front()))
        items = items.subspan(1);
    if (!items.empty() && IsHeader(items.front())) {
        const ItemRow& header = items.front();
        if (header.cells.size() > ItemColumnCount)
            return RowFaultMessage(header.number, std::nullopt, ItemText("cells-too-many"));
        if (const std::optional<std::size_t> column = HeaderFault(header))
            return RowFaultMessage(header.number, column, ItemText("header-refused"));
        items = items.subspan(1);
    }
    return ItemsOfRows(items, settings);
}

}  // namespace planner
