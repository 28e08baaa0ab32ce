#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace e2e {

// What a screen reader finds at a place on the screen (MSAA's AccessibleObjectFromPoint): the
// object's name, or its value; nothing when no object answers there.
std::optional<std::wstring> AccessibleNameAt(POINT screen);
std::optional<std::wstring> AccessibleValueAt(POINT screen);

}  // namespace e2e
