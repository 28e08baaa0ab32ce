/*
 * Turns a control's name into its index in the layout table, by subtracting the table's start from
 * the entry's address.
 */
#include "win32/window/control_ids.hpp"

#include "layout/layout_table.hpp"

int ControlId(std::string_view name)
{
    return static_cast<int>(&layout::ControlNamed(name) - layout::Controls.data());
}
