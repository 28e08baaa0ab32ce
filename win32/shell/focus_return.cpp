#include "win32/shell/focus_return.hpp"

FocusReturn::FocusReturn() : active_(GetActiveWindow()), focus_(GetFocus()) {}

// Activation can move the focus, so the focus is given back last.
FocusReturn::~FocusReturn()
{
    if (active_ && IsWindow(active_))
        SetActiveWindow(active_);
    if (focus_ && IsWindow(focus_))
        SetFocus(focus_);
}
