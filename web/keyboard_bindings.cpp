// The keyboard-order rule as the page's script sees it: the window's controls by name in keyboard
// order, where the first focus goes, and where a key sends the focus. Places are indices into that
// order, -1 for none; the script only finds the elements and focuses them.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <string>
#include <string_view>

#include "commands/keyboard_order.hpp"

namespace {

using commands::Key;

// The browser's names of the keys that can move the focus.
std::optional<Key> KeyNamed(std::string_view name)
{
    struct NamedKey {
        std::string_view name;
        Key key;
    };
    static constexpr NamedKey Keys[] = {
        {"Tab", Key::Tab},          {"ArrowLeft", Key::Left}, {"ArrowUp", Key::Up},
        {"ArrowRight", Key::Right}, {"ArrowDown", Key::Down}, {"Enter", Key::Enter},
    };
    for (const NamedKey& named : Keys)
        if (named.name == name)
            return named.key;
    return std::nullopt;
}

int Place(std::optional<std::size_t> place)
{
    return place ? static_cast<int>(*place) : -1;
}

emscripten::val OrderNames()
{
    emscripten::val names = emscripten::val::array();
    for (const layout::Control* control : commands::KeyboardOrder())
        names.call<void>("push", std::string(control->name));
    return names;
}

int FirstFocus()
{
    return Place(commands::FirstFocus(commands::KeyboardOrder()));
}

// from: the place of the control that has the focus; column: whether the one column shows.
// -1 where the key is the control's own.
int FocusAfterKey(int from, const std::string& key, const commands::Modifiers& held, bool column)
{
    const auto order = commands::KeyboardOrder();
    const std::optional<Key> pressed = KeyNamed(key);
    if (!pressed || from < 0 || static_cast<std::size_t>(from) >= order.size())
        return -1;
    const auto at = static_cast<std::size_t>(from);
    const commands::FocusMove move = commands::MoveOfKey(
        *pressed, held, order[at]->kind, column ? commands::Arrangement::Column : commands::Arrangement::Window);
    return Place(commands::NextFocus(order, at, move));
}

}  // namespace

EMSCRIPTEN_BINDINGS(keyboard)
{
    emscripten::value_object<commands::Modifiers>("KeyboardModifiers")
        .field("shift", &commands::Modifiers::shift)
        .field("control", &commands::Modifiers::control)
        .field("alt", &commands::Modifiers::alt)
        .field("meta", &commands::Modifiers::meta);
    emscripten::function("KeyboardOrder", &OrderNames);
    emscripten::function("KeyboardFirstFocus", &FirstFocus);
    emscripten::function("KeyboardFocusAfterKey", &FocusAfterKey);
}
