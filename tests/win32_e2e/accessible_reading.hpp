#pragma once

#include <windows.h>
#include <oleacc.h>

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

// Holds a window's client object, as IAccessible and as IDispatch, until it is destroyed. Under
// Wine a program withdraws an interface when the last object of it that it handed out is
// released, in the middle of that release call, where it can wait for itself for good; while
// these two are held, no other release is ever the last. Destroyed after the program has ended.
class HeldAccessible {
public:
    HeldAccessible() = default;
    HeldAccessible(const HeldAccessible&) = delete;
    HeldAccessible& operator=(const HeldAccessible&) = delete;
    ~HeldAccessible();

    // Once only; false when the window gave no such object, and nothing is held then.
    bool Hold(HWND window);
    bool Held() const { return accessible_ != nullptr; }

private:
    IAccessible* accessible_ = nullptr;
    IDispatch* dispatch_ = nullptr;
};

}  // namespace e2e
