#pragma once

#include <array>
#include <string_view>

#include "layout/control.hpp"
#include "layout/window_settings.hpp"

namespace layout {

inline constexpr std::size_t ControlCount = 52;

// The calculator window: its own settings and every control in creation order, which is
// also the order in which the window paints the picture and the labels.
extern const WindowSettings Window;
extern const std::array<Control, ControlCount> Controls;

// The control of that name; throws std::out_of_range for a name the layout lacks.
const Control& ControlNamed(std::string_view name);

}  // namespace layout
