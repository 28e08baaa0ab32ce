/*
 * Checks the order in which the keyboard visits the window's controls, how the focus moves through
 * that order, and which move a key press asks for. Positions are indices into the order, and an
 * empty optional stands for the window itself or for no destination. The helpers translate between
 * indices and control names so that the tables and failure messages can speak in names. The small
 * orders built from Focusable cover what the real window does not offer, such as an order without
 * tab stops.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "commands/keyboard_order.hpp"

namespace {

using commands::Arrangement;
using commands::FocusMove;
using commands::Key;
using commands::Modifiers;
using layout::Kind;

using Order = std::span<const layout::Control* const>;

std::vector<std::string> Names(Order order)
{
    std::vector<std::string> names;
    for (const layout::Control* control : order)
        names.emplace_back(control->name);
    return names;
}

// Gives an empty result for a name that is not in the order, the same value that stands for the
// window itself, so callers must tell the two apart.
std::optional<std::size_t> PlaceOf(Order order, std::string_view name)
{
    for (std::size_t at = 0; at < order.size(); ++at)
        if (order[at]->name == name)
            return at;
    return std::nullopt;
}

// The name of the control at a place, "none" for no place.
std::string NameAt(Order order, std::optional<std::size_t> at)
{
    return at ? std::string(order[*at]->name) : "none";
}

// Pins the whole sequence, which does not follow the numbers in the names: edt3 comes after edt5,
// and btn1 is last. A change to the window's tab order has to be made here too.
TEST(KeyboardOrder, IsTheWindowsFieldsAndButtonsByTabOrder)
{
    EXPECT_EQ(Names(commands::KeyboardOrder()),
              (std::vector<std::string>{"edt1", "edt2", "edt4", "edt5", "edt3", "edt6", "edt9", "edt10", "edt7",
                                        "edt8", "edt11", "edt12", "btn2", "btn3", "btn1"}));
    EXPECT_EQ(NameAt(commands::KeyboardOrder(), commands::FirstFocus(commands::KeyboardOrder())), "edt1");
}

// Each case: where the focus is ("" for the window itself), the move, where it goes.
struct StepCase {
    const char* from;
    FocusMove move;
    const char* to;
};

// Two kinds of step run over the same order. The tab stop moves skip btn3 and btn1, so Tab from
// btn2 wraps to edt1, while the control moves visit them: btn2, btn3, btn1, then edt1.
TEST(NextFocus, WalksTheWindowsOrderAndWrapsAround)
{
    const StepCase cases[] = {
        {"edt1", FocusMove::NextTabStop, "edt2"},
        {"edt5", FocusMove::NextTabStop, "edt3"},
        {"edt12", FocusMove::NextTabStop, "btn2"},
        {"btn2", FocusMove::NextTabStop, "edt1"},
        {"edt1", FocusMove::PreviousTabStop, "btn2"},
        {"btn2", FocusMove::PreviousTabStop, "edt12"},
        // From a button that is no tab stop, Tab goes on to the next one that is.
        {"btn3", FocusMove::NextTabStop, "edt1"},
        {"btn1", FocusMove::PreviousTabStop, "btn2"},
        {"btn2", FocusMove::NextControl, "btn3"},
        {"btn3", FocusMove::NextControl, "btn1"},
        {"btn1", FocusMove::NextControl, "edt1"},
        {"btn1", FocusMove::PreviousControl, "btn3"},
        {"btn2", FocusMove::PreviousControl, "edt12"},
        // From the window itself: Tab starts before the first control, Shift+Tab after the last.
        {"", FocusMove::NextTabStop, "edt1"},
        {"", FocusMove::PreviousTabStop, "btn2"},
        {"", FocusMove::NextControl, "edt1"},
        {"", FocusMove::PreviousControl, "btn1"},
        {"edt3", FocusMove::None, "none"},
        {"", FocusMove::None, "none"},
    };
    const Order order = commands::KeyboardOrder();
    for (const StepCase& c : cases) {
        // An empty name selects the window itself and is not looked up.
        const std::optional<std::size_t> from = *c.from ? PlaceOf(order, c.from) : std::nullopt;
        // A misspelled name would also give an empty position and quietly test the window's case
        // instead; this stops the test there.
        ASSERT_TRUE(from || !*c.from) << c.from;
        EXPECT_EQ(NameAt(order, commands::NextFocus(order, from, c.move)), c.to)
            << "from " << (*c.from ? c.from : "the window") << ", move " << static_cast<int>(c.move);
    }
}

// The order has 13 tab stops, the twelve fields and btn2. Starting on edt1, 13 steps must
// therefore end on edt1 again, with each of the others seen once on the way.
TEST(NextFocus, TabGoesRoundEveryTabStopOnce)
{
    const Order order = commands::KeyboardOrder();
    std::vector<std::string> walk;
    std::optional<std::size_t> at = commands::FirstFocus(order);
    // If a step loses the focus, "none" is recorded and the loop ends, so the comparison below
    // fails with the walk up to that point.
    for (int step = 0; step < 13 && at; ++step) {
        at = commands::NextFocus(order, at, FocusMove::NextTabStop);
        walk.push_back(NameAt(order, at));
    }
    EXPECT_EQ(walk, (std::vector<std::string>{"edt2", "edt4", "edt5", "edt3", "edt6", "edt9", "edt10", "edt7",
                                              "edt8", "edt11", "edt12", "btn2", "edt1"}));
}

// Sets just the kind, name and tab stop; everything else in the control stays value-initialized.
layout::Control Focusable(Kind kind, std::string_view name, bool tabStop)
{
    layout::Control control{};
    control.kind = kind;
    control.name = name;
    control.tabStop = tabStop;
    return control;
}

TEST(NextFocus, FewOrNoTabStops)
{
    const layout::Control field = Focusable(Kind::Field, "field", false);
    const layout::Control stop = Focusable(Kind::Button, "stop", true);
    const layout::Control button = Focusable(Kind::Button, "button", false);

    const std::array<const layout::Control*, 2> none{&field, &button};
    EXPECT_EQ(commands::FirstFocus(none), std::nullopt);
    // With no tab stop to find, the search has to give up after a full round instead of circling
    // forever.
    EXPECT_EQ(commands::NextFocus(none, 0, FocusMove::NextTabStop), std::nullopt);
    EXPECT_EQ(commands::NextFocus(none, std::nullopt, FocusMove::PreviousTabStop), std::nullopt);
    // Moving by control ignores the tab stop setting, so index 0 goes to index 1 even here.
    EXPECT_EQ(commands::NextFocus(none, 0, FocusMove::NextControl), std::optional<std::size_t>(1));

    // The one tab stop keeps the focus; from elsewhere it takes it.
    const std::array<const layout::Control*, 3> one{&field, &stop, &button};
    EXPECT_EQ(commands::FirstFocus(one), std::optional<std::size_t>(1));
    EXPECT_EQ(commands::NextFocus(one, 1, FocusMove::NextTabStop), std::optional<std::size_t>(1));
    EXPECT_EQ(commands::NextFocus(one, 1, FocusMove::PreviousTabStop), std::optional<std::size_t>(1));
    // From index 2 the search wraps past the end and passes index 0, which is no tab stop, before
    // it reaches 1. The next line does the same backwards: from 0 to 2 and then 1.
    EXPECT_EQ(commands::NextFocus(one, 2, FocusMove::NextTabStop), std::optional<std::size_t>(1));
    EXPECT_EQ(commands::NextFocus(one, 0, FocusMove::PreviousTabStop), std::optional<std::size_t>(1));

    const std::array<const layout::Control*, 1> alone{&stop};
    // In an order of one control, stepping back from index 0 wraps to index 0.
    EXPECT_EQ(commands::NextFocus(alone, 0, FocusMove::PreviousControl), std::optional<std::size_t>(0));
    // An empty order has no place to go to, so wrapping must not produce an index.
    EXPECT_EQ(commands::NextFocus(Order{}, std::nullopt, FocusMove::NextControl), std::nullopt);
}

// Each case: the key, what is held, the focused control's kind (empty for the window itself),
// where it is pressed, what it does.
struct KeyCase {
    // Used only in the failure message, to tell which row went wrong.
    const char* name;
    Key key;
    Modifiers held;
    std::optional<Kind> focused;
    Arrangement arrangement;
    FocusMove move;
};

// The members not named in these initializers keep their defaults, so each constant holds down
// just the keys it lists.
constexpr Modifiers Plain{};
constexpr Modifiers Shift{.shift = true};
constexpr Modifiers Ctrl{.control = true};
constexpr Modifiers Alt{.alt = true};
constexpr Modifiers Meta{.meta = true};
constexpr Modifiers ShiftControl{.shift = true, .control = true};

// Tab moves from anywhere, and Shift alone reverses it; Ctrl, Alt or Meta cancels the move. Arrows
// move only on a button, where Shift and Ctrl make no difference but Alt and Meta cancel. Enter
// moves only in a field of the column with nothing held, and then acts like Tab.
TEST(MoveOfKey, TabTheArrowsOnAButtonAndEnterInTheColumn)
{
    // Short local names that keep each row of the table on one line.
    constexpr auto Window = Arrangement::Window;
    constexpr auto Column = Arrangement::Column;
    const KeyCase cases[] = {
        {"Tab in a field", Key::Tab, Plain, Kind::Field, Window, FocusMove::NextTabStop},
        {"Tab on a button", Key::Tab, Plain, Kind::Button, Window, FocusMove::NextTabStop},
        {"Tab from the window itself", Key::Tab, Plain, std::nullopt, Window, FocusMove::NextTabStop},
        {"Shift+Tab", Key::Tab, Shift, Kind::Field, Window, FocusMove::PreviousTabStop},
        {"Shift+Tab from the window itself", Key::Tab, Shift, std::nullopt, Window, FocusMove::PreviousTabStop},
        {"Tab in the column", Key::Tab, Plain, Kind::Field, Column, FocusMove::NextTabStop},
        {"Ctrl+Tab", Key::Tab, Ctrl, Kind::Field, Window, FocusMove::None},
        {"Ctrl+Shift+Tab", Key::Tab, ShiftControl, Kind::Button, Window, FocusMove::None},
        {"Alt+Tab", Key::Tab, Alt, Kind::Field, Window, FocusMove::None},
        {"Meta+Tab", Key::Tab, Meta, Kind::Button, Window, FocusMove::None},
        {"Right on a button", Key::Right, Plain, Kind::Button, Window, FocusMove::NextControl},
        {"Down on a button", Key::Down, Plain, Kind::Button, Window, FocusMove::NextControl},
        {"Left on a button", Key::Left, Plain, Kind::Button, Window, FocusMove::PreviousControl},
        {"Up on a button", Key::Up, Plain, Kind::Button, Column, FocusMove::PreviousControl},
        {"Shift+Right on a button", Key::Right, Shift, Kind::Button, Window, FocusMove::NextControl},
        {"Ctrl+Left on a button", Key::Left, Ctrl, Kind::Button, Window, FocusMove::PreviousControl},
        {"Alt+Right on a button", Key::Right, Alt, Kind::Button, Window, FocusMove::None},
        {"Meta+Left on a button", Key::Left, Meta, Kind::Button, Window, FocusMove::None},
        {"Right in a field moves the caret", Key::Right, Plain, Kind::Field, Window, FocusMove::None},
        {"Up in a field moves the caret", Key::Up, Plain, Kind::Field, Column, FocusMove::None},
        {"Down from the window itself", Key::Down, Plain, std::nullopt, Window, FocusMove::None},
        {"Enter in a field of the column", Key::Enter, Plain, Kind::Field, Column, FocusMove::NextTabStop},
        {"Enter in a field of the window", Key::Enter, Plain, Kind::Field, Window, FocusMove::None},
        {"Shift+Enter in a field of the column", Key::Enter, Shift, Kind::Field, Column, FocusMove::None},
        {"Ctrl+Enter in a field of the column", Key::Enter, Ctrl, Kind::Field, Column, FocusMove::None},
        {"Enter on a button of the column", Key::Enter, Plain, Kind::Button, Column, FocusMove::None},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports every failing row.
    for (const KeyCase& c : cases)
        EXPECT_EQ(commands::MoveOfKey(c.key, c.held, c.focused, c.arrangement), c.move) << c.name;
}

}  // namespace
