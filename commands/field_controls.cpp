/*
 * Translates between calc::Field values and layout control names through one array indexed by the
 * enum value, so both directions agree as long as the array keeps the enum's order.
 */
#include "commands/field_controls.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace commands {
namespace {

// In calc::Field's order.
constexpr std::array<std::string_view, calc::FieldCount> ControlNames = {
    "edt1", "edt2", "edt3",  "edt4",  "edt5",  "edt6",  "edt7",  "edt8",
    "edt9", "edt10", "edt11", "edt12", "lbl17", "lbl18", "lbl21", "lbl29",
};

}  // namespace

std::string_view ControlOf(calc::Field field)
{
    // at() throws std::out_of_range for a value past the table.
    return ControlNames.at(static_cast<std::size_t>(field));
}

calc::Field FieldOfControl(std::string_view control)
{
    const auto found = std::find(ControlNames.begin(), ControlNames.end(), control);
    if (found == ControlNames.end())
        throw std::out_of_range("not a field: " + std::string(control));
    return static_cast<calc::Field>(found - ControlNames.begin());
}

}  // namespace commands
