/*
 * Settles, while a field's object is built, which keyboard layout the field gets, and later only
 * replays that choice. The constructor describes the installed layouts to
 * rules::DecideInputMethodSwitch and keeps the handle it picks; gaining the focus activates that
 * handle, losing it activates the layout recorded at construction. Without a decision neither call
 * touches the layout.
 */
#include "win32/window/input_method.hpp"

#include <imm.h>

#include <vector>

#include "rules/input_method.hpp"
#include "win32/wide.hpp"

namespace {

std::u16string LowerCase(std::u16string_view text)
{
    std::wstring lower = ToWide(text);
    if (!lower.empty())
        CharLowerBuffW(lower.data(), static_cast<DWORD>(lower.size()));
    return FromWide(lower);
}

// An input method is named by its description; a plain layout's name never decides anything.
rules::KeyboardLayout Describe(HKL layout)
{
    if (!ImmIsIME(layout))
        return {u"", false};
    const UINT length = ImmGetDescriptionW(layout, nullptr, 0);
    // One element more than the description, for the terminator; the count returned by the second
    // call leaves it out, so the resize trims it.
    std::wstring name(length + 1, L'\0');
    name.resize(ImmGetDescriptionW(layout, name.data(), length + 1));
    return {FromWide(name), true};
}

std::vector<HKL> InstalledLayouts()
{
    const int count = GetKeyboardLayoutList(0, nullptr);
    std::vector<HKL> layouts(static_cast<std::size_t>(count > 0 ? count : 0));
    layouts.resize(static_cast<std::size_t>(GetKeyboardLayoutList(count, layouts.data())));
    return layouts;
}

}  // namespace

FieldInputMethod::FieldInputMethod(std::u16string_view imeName) : atStart_(GetKeyboardLayout(0))
{
    const std::vector<HKL> layouts = InstalledLayouts();
    std::vector<rules::KeyboardLayout> described;
    // The list's size stands for "not in the list", as no index reaches it.
    std::size_t activeAtStart = layouts.size();
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        described.push_back(Describe(layouts[i]));
        if (layouts[i] == atStart_)
            activeAtStart = i;
    }
    const auto decision = rules::DecideInputMethodSwitch(described, activeAtStart, imeName, LowerCase);
    // With three layouts an index of 0 to 2 picks one of them; 3 or more means the layout active
    // at the start.
    if (decision)
        onFocus_ = decision->onFocus < layouts.size() ? layouts[decision->onFocus] : atStart_;
}

void FieldInputMethod::FocusGained() const
{
    if (onFocus_)
        ActivateKeyboardLayout(*onFocus_, 0);
}

void FieldInputMethod::FocusLost() const
{
    if (onFocus_)
        ActivateKeyboardLayout(atStart_, 0);
}
