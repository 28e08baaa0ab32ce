/*
 * Chooses the index of the layout to activate on focus, or nothing when no switch is needed. Names
 * are compared after both have gone through the caller's lower-casing.
 */
#include "rules/input_method.hpp"

#include <algorithm>

namespace rules {

std::optional<InputMethodSwitch> DecideInputMethodSwitch(const std::vector<KeyboardLayout>& installed,
                                                         std::size_t activeAtStart, std::u16string_view wanted,
                                                         const LowerCase& toLower)
{
    const std::u16string wantedLower = toLower(wanted);
    // The flag is tested first, so a plain keyboard layout with the wanted name does not match.
    const auto bearsName = [&](const KeyboardLayout& layout) {
        return layout.inputMethod && toLower(layout.name) == wantedLower;
    };
    const bool anyInputMethod =
        std::any_of(installed.begin(), installed.end(), [](const KeyboardLayout& layout) { return layout.inputMethod; });
    if (!anyInputMethod)
        return std::nullopt;
    // The bounds check must come first: activeAtStart may lie past the end of the list.
    if (activeAtStart < installed.size() && bearsName(installed[activeAtStart]))
        return std::nullopt;
    // Of several input methods with the same name, the first installed wins.
    const auto named = std::find_if(installed.begin(), installed.end(), bearsName);
    if (named == installed.end())
        return InputMethodSwitch{activeAtStart};
    return InputMethodSwitch{static_cast<std::size_t>(named - installed.begin())};
}

}  // namespace rules
