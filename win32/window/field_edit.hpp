#pragma once

#include <windows.h>

#include <exception>
#include <functional>

// The mouse and focus behaviour the window adds to one of its edit controls:
// - a left press and release inside the field (not the second press of a double-click)
//   reports a click after the field has done its own handling of the release;
// - focus that arrives other than by a left press selects the whole text;
// - focus changes are reported, for the input method.
class FieldEdit {
public:
    struct Events {
        std::function<void()> clicked;
        std::function<void(bool gained)> focusChanged;
        std::function<void(std::exception_ptr)> failed;
    };

    FieldEdit(HWND edit, Events events);
    FieldEdit(const FieldEdit&) = delete;
    FieldEdit& operator=(const FieldEdit&) = delete;
    ~FieldEdit();

private:
    static LRESULT CALLBACK Procedure(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                      DWORD_PTR self);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

    HWND edit_;
    Events events_;
    bool pressing_ = false;       // inside the field's own handling of a left press
    bool pressedHere_ = false;    // the left button went down in this field and is not yet up
};
