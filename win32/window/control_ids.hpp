#pragma once

#include <string_view>

// The child window identifier of a field or button: its place in the layout table, so
// GetDlgItem finds a control by its name. Throws std::out_of_range for a name the layout lacks.
int ControlId(std::string_view name);
