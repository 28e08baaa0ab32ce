/*
 * Builds the item columns' captions and fields once and hands out references that stay valid while
 * the program runs. FigureColumns flattens the layout's quantities, and ColumnCaption sets three
 * leading captions before them.
 */
#include "planner/item_columns.hpp"

#include "planner/item_texts.hpp"
#include "planner/quantities.hpp"

namespace planner {

// Read from the layout's tables on first use, never while the program's statics are made.
const std::array<FigureColumn, InputCount>& FigureColumns()
{
    static const std::array<FigureColumn, InputCount> columns = [] {
        // A range takes two places, low before high, so the quantities must come to InputCount
        // fields in total.
        std::array<FigureColumn, InputCount> read{};
        std::size_t at = 0;
        for (const Quantity& quantity : Quantities()) {
            const std::u16string caption(quantity.caption);
            if (!quantity.second) {
                read[at++] = {caption, quantity.first};
                continue;
            }
            read[at++] = {caption + u" " + std::u16string(ItemText("range-low")), quantity.first};
            read[at++] = {caption + u" " + std::u16string(ItemText("range-high")), *quantity.second};
        }
        return read;
    }();
    return columns;
}

const std::u16string& ColumnCaption(std::size_t column)
{
    static const std::array<std::u16string, FirstFigureColumn> leading{
        std::u16string(ItemText("col-name")), std::u16string(ItemText("col-slot")),
        std::u16string(ItemText("col-state"))};
    // The column must be below ItemColumnCount; column 3 is figure 0.
    return column < FirstFigureColumn ? leading[column] : FigureColumns()[column - FirstFigureColumn].caption;
}

}  // namespace planner
