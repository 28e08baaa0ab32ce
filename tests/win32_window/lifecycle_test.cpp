// Showing, closing and failing: the first placement, the start state, the quit message, and a
// handler's failure handed to the application while the window carries on.
#include "form_fixture.hpp"

#include <stdexcept>

#include "calc/errors.hpp"
#include "rules/desktop_center.hpp"

TEST_F(FormTest, FirstShowCentresTheOuterFrameOnTheDesktop)
{
    MakeForm();
    ShowForm();
    RECT outer;
    GetWindowRect(form_->Handle(), &outer);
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
    const char* name;
    UINT message;
    WPARAM wParam;
};

class CloseTest : public FormTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseTest, ClosingAsksNothingAndPostsQuitWithZero)
{
    MakeForm();
    ShowForm();
    SendMessageW(form_->Handle(), GetParam().message, GetParam().wParam, 0);
    Pump();
    EXPECT_EQ(form_->Handle(), nullptr);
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
    form_.reset();
    Pump();
    EXPECT_EQ(quitCount_, 0);
}

TEST_F(FormTest, HandlerFailureReachesTheApplicationAndTheWindowCarriesOn)
{
    MakeForm();
    ShowForm();
    SetText("edt1", L"");
    SetText("edt3", L"7");
    HWND calculate = Control("btn2");
    SetFocus(calculate);
    PressKey(VK_RETURN);
    ASSERT_EQ(failures_.size(), 1u);
    EXPECT_THROW(std::rethrow_exception(failures_.front()), calc::EConvertError);
    EXPECT_EQ(TextOf(Control("edt1")), L"");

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
    HWND other = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    SetActiveWindow(other);
    Pump();
    ASSERT_NE(GetFocus(), Control("edt6"));
    SetActiveWindow(form_->Handle());
    Pump();
    EXPECT_EQ(GetFocus(), Control("edt6"));
    DestroyWindow(other);
}

TEST_F(FormTest, FailureWhileBuildingThrowsAndLeavesNoWindowAndNoQuit)
{
    FormSystem system = ActualSystem();
    system.visualStyles = []() -> rules::VisualStylesState { throw std::runtime_error("no theme service"); };
    const FormServices services{[](std::u16string_view) {}, [](std::exception_ptr) {}};
    EXPECT_THROW(TForm1(GetModuleHandleW(nullptr), services, system), std::runtime_error);
    EXPECT_EQ(FindWindowW(L"TForm1", nullptr), nullptr);
    Pump();
    // A quit message left behind would end the start-up failure box at once.
    EXPECT_EQ(quitCount_, 0);
}
