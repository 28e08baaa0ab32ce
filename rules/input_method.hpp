#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/application_title.hpp"

namespace rules {

// One installed keyboard layout as the system describes it.
struct KeyboardLayout {
    std::u16string name;   // the layout's or input method's display name
    bool inputMethod;      // an input method rather than a plain keyboard layout
};

// What a field does with the keyboard layout: on focus it activates `onFocus` (an index
// into the installed layouts); on losing the focus it activates the layout active at start.
struct InputMethodSwitch {
    std::size_t onFocus;
};

// The fields name an input method. On focus the installed input method of that name
// (compared without regard to case) becomes active, or the layout active at start when none
// bears the name. Nothing switches when the start layout already bears the name or no
// input method is installed at all.
std::optional<InputMethodSwitch> DecideInputMethodSwitch(const std::vector<KeyboardLayout>& installed,
                                                         std::size_t activeAtStart, std::u16string_view wanted,
                                                         const LowerCase& toLower);

}  // namespace rules
