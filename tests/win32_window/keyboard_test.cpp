// The keyboard in the window: first focus, Tab order, the arrow keys between buttons, and which
// keys press a button.
#include "form_fixture.hpp"

#include <string>
#include <vector>

// Every test starts with the window built at the screen's own text height and already shown, so a
// control has the focus before the body runs. Tests move the focus with PressKey or SetFocus and
// read it back through Focused, which turns a handle into a name so that a failed comparison is
// readable.
class KeyboardTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        MakeForm();
        ShowForm();
    }

    std::string Focused() const
    {
        // A lookup list only: its order says nothing about the Tab order.
        static constexpr const char* Names[] = {"edt1", "edt2",  "edt3",  "edt4",  "edt5", "edt6",
                                                "edt7", "edt8",  "edt9",  "edt10", "edt11", "edt12",
                                                "btn1", "btn2",  "btn3"};
        HWND focus = GetFocus();
        for (const char* name : Names)
            if (Control(name) == focus)
                return name;
        return focus == form_->Handle() ? "form" : "elsewhere";
    }

    // Notes the focus after each key and not before the first, so the result has one entry per
    // step and the starting control appears only if the walk comes back to it.
    std::vector<std::string> Walk(UINT key, int steps, bool shift = false)
    {
        std::vector<std::string> visited;
        for (int i = 0; i < steps; ++i) {
            PressKey(key, shift);
            visited.push_back(Focused());
        }
        return visited;
    }
};

TEST_F(KeyboardTest, FirstFocusIsEdt1WithItsTextSelected)
{
    EXPECT_EQ(Focused(), "edt1");
    // The end position is exclusive, so 0 to 1 covers a text of one character.
    EXPECT_EQ(Selection(Control("edt1")), std::make_pair(DWORD{0}, DWORD{1}));
}

TEST_F(KeyboardTest, TabAndShiftTabCycleThroughTheTabStops)
{
    // The twelve fields and btn2 make thirteen stops, in an order that differs from their numbers;
    // btn1 and btn3 are not among them. The thirteenth step is back on edt1, which closes the
    // cycle.
    const std::vector<std::string> forward{"edt2", "edt4", "edt5",  "edt3",  "edt6",  "edt9", "edt10",
                                           "edt7", "edt8", "edt11", "edt12", "btn2", "edt1"};
    EXPECT_EQ(Walk(VK_TAB, 13), forward);
    // Starts from edt1, where the forward walk ended, so the first step back already wraps round
    // to btn2.
    const std::vector<std::string> backward{"btn2", "edt12", "edt11"};
    EXPECT_EQ(Walk(VK_TAB, 3, true), backward);
}

TEST_F(KeyboardTest, FieldReachedByTabHasItsWholeTextSelected)
{
    const HKL atStart = GetKeyboardLayout(0);
    // Written while edt1 still has the focus, so a selection of 0 to 4 must come from entering the
    // field by Tab.
    SetText("edt2", L"1234");
    PressKey(VK_TAB);
    ASSERT_EQ(Focused(), "edt2");
    EXPECT_EQ(Selection(Control("edt2")), std::make_pair(DWORD{0}, DWORD{4}));
    // No input method here bears the fields' name: the layout active at start stays.
    EXPECT_EQ(GetKeyboardLayout(0), atStart);
}

TEST_F(KeyboardTest, ArrowsOnAButtonMoveThroughEveryControlInTabOrder)
{
    SetFocus(Control("btn2"));
    // Unlike Tab, the arrows also stop at btn3 and btn1, and they wrap from there to edt1.
    EXPECT_EQ(Walk(VK_RIGHT, 3), (std::vector<std::string>{"btn3", "btn1", "edt1"}));
    // The walk above ended in a field, where arrows no longer move the focus, so it has to be put
    // back on a button.
    SetFocus(Control("btn2"));
    EXPECT_EQ(Walk(VK_DOWN, 1), (std::vector<std::string>{"btn3"}));
    // Continues from btn3, where the Down key left the focus.
    EXPECT_EQ(Walk(VK_LEFT, 2), (std::vector<std::string>{"btn2", "edt12"}));
    // In a field the arrows move the caret, not the focus.
    EXPECT_EQ(Walk(VK_UP, 1), (std::vector<std::string>{"edt12"}));
}

TEST_F(KeyboardTest, FocusedButtonIsDrawnAsTheDefaultButton)
{
    HWND button = Control("btn2");
    SetFocus(button);
    // The button type is a number in the low bits of the style, so it is masked out and compared
    // whole. Nothing is pumped in between: the style must have changed by the time SetFocus
    // returns.
    EXPECT_EQ(GetWindowLongPtrW(button, GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
    SetFocus(Control("edt1"));
    EXPECT_EQ(GetWindowLongPtrW(button, GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);
}

// Each case: the control focused, the key, whether btn1 (reset all) ran.
struct KeyCase {
    // Becomes part of the test's name, so it must be unique and hold only letters and digits.
    const char* name;
    const char* focus;
    UINT key;
    bool resets;
};

class KeyPressTest : public KeyboardTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyPressTest, OnlyEnterOrSpaceOnTheFocusedButtonPressesIt)
{
    const KeyCase& c = GetParam();
    // btn1 has had the focus before, so a wrong "last active button" would show.
    SetFocus(Control("btn1"));
    // edt3 is the witness: a reset turns it to "0", so a "7" that is still there shows that btn1
    // did not run.
    SetText("edt3", L"7");
    SetFocus(Control(c.focus));
    PressKey(c.key);
    EXPECT_EQ(TextOf(Control("edt3")), c.resets ? L"0" : L"7");
    EXPECT_EQ(Focused(), c.focus);
    EXPECT_TRUE(failures_.empty());
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyPressTest,
                         ::testing::Values(KeyCase{"EnterOnButton", "btn1", VK_RETURN, true},
                                           KeyCase{"SpaceOnButton", "btn1", VK_SPACE, true},
                                           KeyCase{"EscapeOnButton", "btn1", VK_ESCAPE, false},
                                           KeyCase{"EnterInField", "edt5", VK_RETURN, false},
                                           KeyCase{"EscapeInField", "edt5", VK_ESCAPE, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(KeyboardTest, ShiftEnterOnAButtonPressesNothing)
{
    SetText("edt3", L"7");
    SetFocus(Control("btn1"));
    PressKey(VK_RETURN, true);
    EXPECT_EQ(TextOf(Control("edt3")), L"7");
}

TEST_F(KeyboardTest, MousePressOnAButtonThatIsNoTabStopMovesTheFocusToIt)
{
    SetText("edt3", L"7");
    HWND button = Control("btn3");
    // The point is in the button's own client coordinates. The focus must move on the press; the
    // click follows only when the release also falls inside the button.
    SendMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_EQ(Focused(), "btn3");
    SendMessageW(button, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    Pump();
    EXPECT_EQ(TextOf(Control("edt3")), L"0");
}
