#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "accessible_reading.hpp"
#include "dialog_view.hpp"
#include "program_run.hpp"
#include "window_places.hpp"

namespace e2e {

// A running calculator, used as a user would: controls are found where the layout puts them,
// text is typed and pasted, buttons are clicked, and what the window shows is read back
// through the accessibility objects a screen reader uses.
class Calculator {
public:
    // Starts the program and waits for its window, then brings that window to the front.
    explicit Calculator(const std::wstring& executable, int showCommand = SW_SHOWNORMAL);

    HWND Window() const { return window_; }
    const ProgramRun& Run() const { return run_; }
    const WindowPlaces& Places() const { return places_; }

    // The child window at the place of a field or button.
    HWND ControlAt(std::string_view control) const;
    HWND FocusedControl() const;

    void Click(std::string_view control) const;
    // Clicks into the field, which selects its text, types `text` over it (Backspace for an
    // empty text) and leaves with Tab; returns once the field has lost the focus, so every
    // keystroke has been handled.
    void Enter(std::string_view field, std::wstring_view text) const;
    // The same with `text` pasted from the clipboard by Ctrl+V.
    void Paste(std::string_view field, std::wstring_view text) const;

    std::optional<std::wstring> FieldText(std::string_view field) const;
    std::optional<std::wstring> LabelText(std::string_view label) const;
    // True once the label shows `expected` within the wait.
    bool WaitForLabel(std::string_view label, std::wstring_view expected) const;
    bool WaitForField(std::string_view field, std::wstring_view expected) const;

    // A dialog of the program, once one shows; nullptr when none does.
    HWND WaitForDialog() const;
    // True once the window is enabled and in front again.
    bool WaitForWindowInFront() const;
    // True once `dialog` is gone and the window is in front again.
    bool WaitForDialogGone(HWND dialog) const;

private:
    // Holds the window's accessible object from the first time the window gives it; true
    // once held.
    bool HoldAccessible() const;
    void ClickInto(std::string_view field) const;
    void Leave(HWND field) const;

    // Declared first, so released once the program has ended.
    mutable HeldAccessible held_;
    ProgramRun run_;
    HWND window_ = nullptr;
    WindowPlaces places_;
};

}  // namespace e2e
