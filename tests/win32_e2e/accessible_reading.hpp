#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace e2e {

// What a screen reader finds at a place on the screen (MSAA's AccessibleObjectFromPoint): the
// object's name, or its value; nothing when no object answers there.
std::optional<std::wstring> AccessibleNameAt(POINT screen);
std::optional<std::wstring> AccessibleValueAt(POINT screen);

// The name of what `window`'s own accessible object finds at a screen place (its accHitTest),
// also while another window covers that place.
std::optional<std::wstring> AccessibleNameInWindowAt(HWND window, POINT screen);
// The screen rectangle of that object (its accLocation).
std::optional<RECT> AccessibleBoxInWindowAt(HWND window, POINT screen);

}  // namespace e2e
