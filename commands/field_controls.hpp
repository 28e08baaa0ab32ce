#pragma once

#include <string_view>

#include "calc/field_texts.hpp"

namespace commands {

// The control that shows a text of the calculation, by its layout name (edt1, lbl17, ...).
std::string_view ControlOf(calc::Field field);

// The text a control shows; throws std::out_of_range for a control that shows none.
calc::Field FieldOfControl(std::string_view control);

}  // namespace commands
