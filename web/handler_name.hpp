#pragma once

#include <string>

#include "layout/control.hpp"

namespace web {

// The name under which the page calls a control's click handler (btn2Click, edt1Click, ...),
// or an empty name for a control with none. Every window names its handlers after the control.
inline std::string HandlerName(const layout::Control& control)
{
    if (control.handler == layout::Handler::none)
        return {};
    return std::string(control.name) + "Click";
}

}  // namespace web
