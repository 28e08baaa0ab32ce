/*
 * Turns key presses into focus moves between the layout's fields and buttons. KeyboardOrder
 * supplies the sequence, MoveOfKey translates a key into a move, and NextFocus walks the sequence
 * to the control that receives the focus. Positions are indexes into the span passed in, so one
 * span must serve for both the current and the next position.
 */
#include "commands/keyboard_order.hpp"

#include <algorithm>
#include <vector>

#include "layout/layout_table.hpp"

namespace commands {
namespace {

std::vector<const layout::Control*> ByTabOrder()
{
    std::vector<const layout::Control*> order;
    for (const layout::Control& control : layout::Controls)
        if (control.kind == layout::Kind::Field || control.kind == layout::Kind::Button)
            order.push_back(&control);
    // Stable, so controls with equal tabOrder keep their order in the layout table.
    std::stable_sort(order.begin(), order.end(),
                     [](const layout::Control* a, const layout::Control* b) { return a->tabOrder < b->tabOrder; });
    return order;
}

bool Forward(FocusMove move)
{
    return move == FocusMove::NextTabStop || move == FocusMove::NextControl;
}

bool TakesPart(const layout::Control& control, FocusMove move)
{
    return control.tabStop || move == FocusMove::NextControl || move == FocusMove::PreviousControl;
}

}  // namespace

std::span<const layout::Control* const> KeyboardOrder()
{
    // Built on the first call and kept for the life of the process, so the returned span stays
    // valid.
    static const std::vector<const layout::Control*> order = ByTabOrder();
    return order;
}

FocusMove MoveOfKey(Key key, Modifiers held, std::optional<layout::Kind> focused, Arrangement arrangement)
{
    // With nothing focused the comparison is false, so arrows then move nothing; Shift and Control
    // do not stop them.
    const bool onButton = focused == layout::Kind::Button && !held.alt && !held.meta;
    switch (key) {
    case Key::Tab:
        if (held.control || held.alt || held.meta)
            return FocusMove::None;
        return held.shift ? FocusMove::PreviousTabStop : FocusMove::NextTabStop;
    case Key::Right:
    case Key::Down:
        return onButton ? FocusMove::NextControl : FocusMove::None;
    case Key::Left:
    case Key::Up:
        return onButton ? FocusMove::PreviousControl : FocusMove::None;
    case Key::Enter: {
        const bool plain = !held.shift && !held.control && !held.alt && !held.meta;
        // Enter moves on only from a field in the column arrangement; elsewhere it yields None.
        return plain && focused == layout::Kind::Field && arrangement == Arrangement::Column ? FocusMove::NextTabStop
                                                                                             : FocusMove::None;
    }
    }
    return FocusMove::None;
}

std::optional<std::size_t> NextFocus(std::span<const layout::Control* const> order,
                                     std::optional<std::size_t> from, FocusMove move)
{
    const std::size_t count = order.size();
    if (move == FocusMove::None || count == 0)
        return std::nullopt;
    // Adding count - 1 modulo count steps back by one without going below zero: with 5 controls, 0
    // leads to (0 + 4) % 5 = 4.
    const std::size_t step = Forward(move) ? 1 : count - 1;
    // From no control the walk starts as if from the last control going forward and from the
    // first going back, so its first candidate is the first control or the last one.
    std::size_t at = from ? *from : (Forward(move) ? count - 1 : 0);
    // The last candidate is the starting control itself, so a lone tab stop keeps the focus.
    for (std::size_t tried = 0; tried < count; ++tried) {
        at = (at + step) % count;
        if (TakesPart(*order[at], move))
            return at;
    }
    return std::nullopt;
}

std::optional<std::size_t> FirstFocus(std::span<const layout::Control* const> order)
{
    return NextFocus(order, std::nullopt, FocusMove::NextTabStop);
}

}  // namespace commands
