#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "layout/control.hpp"

namespace commands {

// The window's fields and buttons in keyboard order: by TabOrder, in creation order where two
// share one. Tab, the arrow keys and the first focus move through it; a front end holds its
// widgets in the same order and hands the rule their places in it.
std::span<const layout::Control* const> KeyboardOrder();

// The keys that can move the focus, and the modifiers held with one.
enum class Key { Tab, Left, Up, Right, Down, Enter };

struct Modifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;
    bool meta = false;
};

// Where the key is pressed: on the window, or on the one column that narrow and touch screens
// show, whose on-screen keyboards have no Tab key.
enum class Arrangement { Window, Column };

// What a key does to the focus.
enum class FocusMove {
    None,             // the key is the focused control's own
    NextTabStop,
    PreviousTabStop,
    NextControl,      // tab stop or not
    PreviousControl,
};

// Tab moves to the next tab stop and Shift+Tab to the previous one, as long as neither Ctrl,
// Alt nor Meta is held, also from no control. While a button has the focus, Right and Down
// move to the next control and Left and Up to the previous one, tab stop or not, unless Alt or
// Meta is held; in a field they move the caret. In the column a plain Enter in a field moves on
// as Tab does. focused: the kind of the control that has the focus, empty when the window
// itself has it.
FocusMove MoveOfKey(Key key, Modifiers held, std::optional<layout::Kind> focused, Arrangement arrangement);

// Where the move puts the focus, as a place in order, wrapping around; from no control (from
// empty) a forward move starts before the first control and a backward one after the last.
// Empty for FocusMove::None and when no control in order takes part in the move.
std::optional<std::size_t> NextFocus(std::span<const layout::Control* const> order,
                                     std::optional<std::size_t> from, FocusMove move);

// Where the first focus goes: the first tab stop in order.
std::optional<std::size_t> FirstFocus(std::span<const layout::Control* const> order);

}  // namespace commands
