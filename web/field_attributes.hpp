#pragma once

#include <string>

#include "layout/control.hpp"

namespace web {

// What a text field that takes what the window's field takes says of its keys, as attributes:
// the field's length limit, digits only where the field takes only digits (the page's script
// refuses other typed keys there), the keyboard a phone shows for it, and no browser help that
// would change what is typed.
std::string FieldAttributes(const layout::Control& field);

}  // namespace web
