#pragma once

#include <windows.h>

#include <optional>
#include <string_view>

// The keyboard layout switching of the fields: on focus the named input method (or the layout
// active at start), on losing the focus the layout active at start again. What to switch to is
// decided once, from the layouts installed when the window is built.
class FieldInputMethod {
public:
    explicit FieldInputMethod(std::u16string_view imeName);
    void FocusGained() const;
    void FocusLost() const;

private:
    HKL atStart_;
    std::optional<HKL> onFocus_;
};
