/*
 * Turns the layout's column rows into the quantities the planner can raise, and finds the main
 * stat among them. Both answers are worked out once and kept, and a row's index here is its index
 * in layout::ColumnRows.
 */
#include "planner/quantities.hpp"

#include <algorithm>

#include "commands/field_controls.hpp"
#include "layout/layout_table.hpp"

namespace planner {

// Read from the layout's tables on first use, never while the program's statics are made.
const std::array<Quantity, QuantityCount>& Quantities()
{
    static const std::array<Quantity, QuantityCount> quantities = [] {
        std::array<Quantity, QuantityCount> read{};
        for (std::size_t i = 0; i < QuantityCount; ++i) {
            const layout::ColumnRow& row = layout::ColumnRows[i];
            // An empty rangeEnd means the quantity is a single field, so it gets no second one.
            read[i] = {layout::ControlNamed(row.caption).caption, commands::FieldOfControl(row.field),
                       row.rangeEnd.empty() ? std::nullopt : std::optional(commands::FieldOfControl(row.rangeEnd))};
        }
        return read;
    }();
    return quantities;
}

std::size_t MainStatRow()
{
    // The layout must have a row whose first field is edt3; without one this would be
    // QuantityCount, one past the last row.
    static const std::size_t row = static_cast<std::size_t>(
        std::find_if(Quantities().begin(), Quantities().end(),
                     [](const Quantity& quantity) { return quantity.first == calc::Field::edt3; }) -
        Quantities().begin());
    return row;
}

}  // namespace planner
