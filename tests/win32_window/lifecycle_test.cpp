// Showing, closing and failing: the first placement, the start state, the quit message, and a
// handler's failure handed to the application while the window carries on.
#include "form_fixture.hpp"

#include <stdexcept>
#include <string>
#include <utility>

#include "calc/errors.hpp"
#include "rules/desktop_center.hpp"

TEST_F(FormTest, FirstShowCentresTheOuterFrameOnTheDesktop)
{
    // The expected place is worked out from the real outer frame after showing, so the test holds
    // for whatever caption and border sizes the system uses.
    MakeForm();
    ShowForm();
    RECT outer;
    GetWindowRect(form_->Handle(), &outer);
    // The desktop here is the rectangle round all monitors; its left and top can be negative when
    // a monitor lies left of or above the primary one.
    const rules::Box desktop{GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                             GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)};
    const rules::Point expected = rules::DesktopCenter(desktop, outer.right - outer.left, outer.bottom - outer.top);
    EXPECT_EQ(outer.left, expected.x);
    EXPECT_EQ(outer.top, expected.y);
    EXPECT_TRUE(IsWindowVisible(form_->Handle()));
    EXPECT_EQ(GetActiveWindow(), form_->Handle());
}

TEST_F(FormTest, MinimisedStartNeitherActivatesNorTakesTheFocus)
{
    MakeForm();
    // Calls Show directly because this test needs its own show command.
    form_->Show(SW_SHOWMINNOACTIVE);
    Pump();
    EXPECT_TRUE(IsIconic(form_->Handle()));
    EXPECT_NE(GetActiveWindow(), form_->Handle());
    // Restored, it comes up with the first focus.
    ShowWindow(form_->Handle(), SW_RESTORE);
    Pump();
    EXPECT_EQ(GetFocus(), Control("edt1"));
}

// Each case: how the window is told to close.
struct CloseCase {
    // Becomes part of the test's name, so it must be unique and hold only letters and digits.
    const char* name;
    UINT message;
    WPARAM wParam;
};

class CloseTest : public FormTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseTest, ClosingAsksNothingAndPostsQuitWithZero)
{
    MakeForm();
    ShowForm();
    // The wParam carries the meaning of two of the messages: SC_CLOSE names the system command,
    // and TRUE says that the session really is ending.
    SendMessageW(form_->Handle(), GetParam().message, GetParam().wParam, 0);
    Pump();
    // The TForm1 object outlives its window: form_ still exists here and reports a null handle.
    EXPECT_EQ(form_->Handle(), nullptr);
    // Exactly one, so a quit posted from two places on the way down would show.
    EXPECT_EQ(quitCount_, 1);
    EXPECT_EQ(quitCode_, 0u);
}

INSTANTIATE_TEST_SUITE_P(Closing, CloseTest,
                         ::testing::Values(CloseCase{"CloseBox", WM_CLOSE, 0},
                                           CloseCase{"SystemMenu", WM_SYSCOMMAND, SC_CLOSE},
                                           CloseCase{"EndOfSession", WM_ENDSESSION, TRUE}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(FormTest, DestroyingTheFormPostsNoQuit)
{
    MakeForm();
    ShowForm();
    // Destroys the object while its window is still open, which must not count as the user closing
    // it. The Pump that follows would pick up a quit message left in the queue.
    form_.reset();
    Pump();
    EXPECT_EQ(quitCount_, 0);
}

TEST_F(FormTest, HandlerFailureReachesTheApplicationAndTheWindowCarriesOn)
{
    MakeForm();
    ShowForm();
    // An empty text cannot be converted to a number, so the calculation started by btn2 fails on
    // this field.
    SetText("edt1", L"");
    SetText("edt3", L"7");
    HWND calculate = Control("btn2");
    SetFocus(calculate);
    PressKey(VK_RETURN);
    // Must stop the test when it does not hold, since front() on an empty vector is undefined.
    ASSERT_EQ(failures_.size(), 1u);
    EXPECT_THROW(std::rethrow_exception(failures_.front()), calc::EConvertError);
    EXPECT_EQ(TextOf(Control("edt1")), L"");

    // The same window then runs another handler: the reset puts "0" into both fields, and the
    // failure count stays at one.
    SetFocus(Control("btn1"));
    PressKey(VK_RETURN);
    EXPECT_EQ(TextOf(Control("edt1")), L"0");
    EXPECT_EQ(TextOf(Control("edt3")), L"0");
    EXPECT_EQ(failures_.size(), 1u);
}

TEST_F(FormTest, FocusReturnsToTheFocusedControlWhenTheWindowIsActivatedAgain)
{
    MakeForm();
    ShowForm();
    SetFocus(Control("edt6"));
    // A second top-level window on the same thread, so that SetActiveWindow can take the
    // activation away from the form.
    HWND other = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    SetActiveWindow(other);
    Pump();
    // Makes sure the focus really left; otherwise the last check would pass without anything
    // having been restored.
    ASSERT_NE(GetFocus(), Control("edt6"));
    SetActiveWindow(form_->Handle());
    Pump();
    EXPECT_EQ(GetFocus(), Control("edt6"));
    DestroyWindow(other);
}

// Each case: how the window is minimised and how it is restored.
struct RestoreCase {
    const char* name;
    UINT minimiseMessage;  // WM_SYSCOMMAND, or 0 for ShowWindow with minimiseCommand
    int minimiseCommand;
    UINT restoreMessage;
    // Read only when restoreMessage is 0, just as minimiseCommand is read only when
    // minimiseMessage is 0.
    int restoreCommand;
};

class RestoreTest : public FormTest, public ::testing::WithParamInterface<RestoreCase> {
protected:
    // A failed ASSERT in here leaves only this helper, so the calling test carries on with its own
    // checks after the failure is recorded.
    void MinimiseAndRestore()
    {
        const RestoreCase& c = GetParam();
        if (c.minimiseMessage)
            SendMessageW(form_->Handle(), c.minimiseMessage, SC_MINIMIZE, 0);
        else
            ShowWindow(form_->Handle(), c.minimiseCommand);
        Pump();
        ASSERT_TRUE(IsIconic(form_->Handle()));
        if (c.restoreMessage)
            SendMessageW(form_->Handle(), c.restoreMessage, SC_RESTORE, 0);
        else
            ShowWindow(form_->Handle(), c.restoreCommand);
        Pump();
        ASSERT_FALSE(IsIconic(form_->Handle()));
    }
};

TEST_P(RestoreTest, FocusAndSelectionComeBackAsTheyWere)
{
    MakeForm();
    ShowForm();
    HWND field = Control("edt6");
    SetFocus(field);
    // Sent straight to the edit control, past PreTranslateMessage. Taking the focus selected the
    // field's whole text, so "4" replaces it and "5" is added behind, which leaves "45" with the
    // caret at 2.
    SendMessageW(field, WM_CHAR, L'4', 1);
    SendMessageW(field, WM_CHAR, L'5', 1);
    ASSERT_EQ(TextOf(field), L"45");
    ASSERT_EQ(Selection(field), std::make_pair(DWORD{2}, DWORD{2}));

    MinimiseAndRestore();
    EXPECT_EQ(GetFocus(), field);
    // An empty selection at 2 tells a restored caret from a fresh entry into the field, which
    // would select 0 to 2.
    EXPECT_EQ(Selection(field), std::make_pair(DWORD{2}, DWORD{2}));

    SetFocus(Control("btn1"));
    MinimiseAndRestore();
    EXPECT_EQ(GetFocus(), Control("btn1"));
    // Entered again from another control, a field selects its whole text.
    PressKey(VK_RIGHT);
    EXPECT_EQ(GetFocus(), Control("edt1"));
    EXPECT_EQ(Selection(Control("edt1")), std::make_pair(DWORD{0}, DWORD{1}));
}

// SW_MINIMIZE hands the activation to another window while SW_SHOWMINIMIZED keeps it on the
// minimised one, so the form meets different activation messages on its way back. The system
// commands take the route of the caption buttons.
INSTANTIATE_TEST_SUITE_P(
    Routes, RestoreTest,
    ::testing::Values(RestoreCase{"MinimiseThenRestore", 0, SW_MINIMIZE, 0, SW_RESTORE},
                      RestoreCase{"StillActiveWhileMinimised", 0, SW_SHOWMINIMIZED, 0, SW_RESTORE},
                      RestoreCase{"SystemCommands", WM_SYSCOMMAND, 0, WM_SYSCOMMAND, 0},
                      RestoreCase{"StillActiveThenSystemRestore", 0, SW_SHOWMINIMIZED, WM_SYSCOMMAND, 0}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(FormTest, FailureWhileBuildingThrowsAndLeavesNoWindowAndNoQuit)
{
    // Only the visual styles query is replaced; the rest of the system stays real, so construction
    // fails at that one point.
    FormSystem system = ActualSystem();
    system.visualStyles = []() -> rules::VisualStylesState { throw std::runtime_error("no theme service"); };
    const FormServices services{[](std::u16string_view) {}, [](std::exception_ptr) {}};
    // No destructor runs for an object whose constructor throws, so the constructor itself has to
    // clear away whatever it had created.
    EXPECT_THROW(TForm1(GetModuleHandleW(nullptr), services, system), std::runtime_error);
    // The search covers top-level windows of every process on the desktop, so another running
    // window of this class would fail the test too.
    EXPECT_EQ(FindWindowW(L"TForm1", nullptr), nullptr);
    Pump();
    // A quit message left behind would end the start-up failure box at once.
    EXPECT_EQ(quitCount_, 0);
}
