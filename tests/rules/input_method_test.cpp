/*
 * Checks which installed layout, if any, should be switched to on focus. DecideInputMethodSwitch
 * gets the installed layouts, the index of the one active at start, the wanted name and a
 * lower-casing function for comparing names.
 */
#include <gtest/gtest.h>

#include "rules/input_method.hpp"
#include "ascii_lower.hpp"

namespace {

using rules::KeyboardLayout;

constexpr std::u16string_view Wanted = u"Microsoft IME 2010";

// Both activeAtStart and onFocus are indices into installed; an empty onFocus means that no switch
// is to be made.
struct SwitchCase {
    const char* name;
    std::vector<KeyboardLayout> installed;
    std::size_t activeAtStart;
    std::optional<std::size_t> onFocus;
};

TEST(DecideInputMethodSwitch, Table)
{
    const KeyboardLayout us{u"US", false};
    const KeyboardLayout korean{u"Korean", false};
    const KeyboardLayout ime2010{u"Microsoft IME 2010", true};
    const KeyboardLayout ime2010Lower{u"microsoft ime 2010", true};
    const KeyboardLayout otherIme{u"Microsoft IME", true};
    const KeyboardLayout layoutNamedLikeIme{u"Microsoft IME 2010", false};
    // The last row passes start index 0 with an empty list, so the index must not be used before
    // the list is known to contain it.
    const SwitchCase cases[] = {
        {"the named input method is installed", {us, ime2010}, 0, 1},
        {"names compared without regard to case", {us, otherIme, ime2010Lower}, 0, 2},
        {"another input method only: back to the start layout", {us, otherIme}, 0, 0},
        {"another input method active at start: the start layout", {korean, otherIme}, 1, 1},
        {"the start layout already bears the name: nothing", {us, ime2010}, 1, std::nullopt},
        {"no input method installed at all: nothing", {us, korean}, 0, std::nullopt},
        {"a plain layout of that name is no input method", {us, layoutNamedLikeIme}, 0, std::nullopt},
        {"nothing installed: nothing", {}, 0, std::nullopt},
    };
    for (const SwitchCase& c : cases) {
        const auto decision = rules::DecideInputMethodSwitch(c.installed, c.activeAtStart, Wanted, AsciiLower);
        // This has to be an ASSERT: it ends the test on a mismatch, so c.onFocus is dereferenced
        // below only when it holds a value.
        ASSERT_EQ(decision.has_value(), c.onFocus.has_value()) << c.name;
        if (decision) {
            EXPECT_EQ(decision->onFocus, *c.onFocus) << c.name;
        }
    }
}

}  // namespace
