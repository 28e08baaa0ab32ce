#pragma once

#include <windows.h>

#include <exception>
#include <functional>
#include <string>

class NamedAccessible;

// The mouse, focus and accessibility behaviour the window adds to one of its edit controls:
// - a left press and release inside the field (not the second press of a double-click)
//   reports a click after the field has done its own handling of the release;
// - focus that enters the field other than by a left press selects the whole text; focus that
//   the window gives back to the field after being inactive or minimised leaves the selection
//   as it was;
// - focus changes are reported, for the input method and for the window's memory of its focus;
// - assistive technology reads the field under its accessible name.
class FieldEdit {
public:
    struct Events {
        std::function<void()> clicked;
        std::function<void(bool gained)> focusChanged;
        // Asked as the field gets the focus: true when the window gives the focus back to the
        // control that last had it.
        std::function<bool()> focusReturns;
        std::function<void(std::exception_ptr)> failed;
    };

    FieldEdit(HWND edit, std::wstring accessibleName, Events events);
    FieldEdit(const FieldEdit&) = delete;
    FieldEdit& operator=(const FieldEdit&) = delete;
    ~FieldEdit();

private:
    static LRESULT CALLBACK Procedure(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                      DWORD_PTR self);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    // The answer to a client asking for the field's accessible object; 0 when the system cannot
    // serve one, and the default answer stands.
    LRESULT AccessibleObject(WPARAM wParam);

    HWND edit_;
    std::wstring accessibleName_;
    Events events_;
    NamedAccessible* accessible_ = nullptr;  // made when a client first asks for it
    bool pressing_ = false;       // inside the field's own handling of a left press
    bool pressedHere_ = false;    // the left button went down in this field and is not yet up
};
