// The keyboard focus after the window has been minimised and restored, by each way a user, the
// taskbar or a launcher has of doing it: the control that had the focus has it again, a field
// with its selection as it was, and what the user types next reaches it.
#include <stdexcept>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "calculator.hpp"
#include "driver_settings.hpp"
#include "user_input.hpp"
#include "wait_until.hpp"

namespace e2e {
namespace {

enum class Minimise {
    MinimiseBox,    // a click on the title bar's minimise box
    Taskbar,        // the taskbar button of the window in front: SW_MINIMIZE
    SystemMenu,     // Alt+Space, then the menu's Minimize
    StayingActive,  // minimised and still active, as a window manager's iconify leaves it
};

enum class Restore {
    Taskbar,      // the taskbar button of a minimised window, as SwitchToThisWindow does it
    SystemMenu,   // the menu's Restore command
    ShowRestore,  // SW_RESTORE from another program
};

struct Route {
    const char* name;
    Minimise minimise;
    Restore restore;
};

// The selection's start and end, asked for without pointers, so across processes.
std::pair<int, int> SelectionOf(HWND field)
{
    const auto both = static_cast<DWORD>(SendMessageW(field, EM_GETSEL, 0, 0));
    return {LOWORD(both), HIWORD(both)};
}

// Where the window's frame answers that it is its minimise box.
POINT MinimiseBoxCentre(HWND window)
{
    RECT frame{};
    GetWindowRect(window, &frame);
    POINT client{0, 0};
    ClientToScreen(window, &client);
    const LONG y = (frame.top + client.y) / 2;
    for (LONG x = frame.right - 1; x > frame.left; --x)
        if (SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTMINBUTTON)
            return {x - GetSystemMetrics(SM_CXSIZE) / 4, y};
    throw std::runtime_error("the window has no minimise box");
}

void MinimiseBy(const Calculator& calculator, Minimise way)
{
    HWND window = calculator.Window();
    switch (way) {
    case Minimise::MinimiseBox:
        ClickAt(MinimiseBoxCentre(window));
        break;
    case Minimise::Taskbar:
        ShowWindow(window, SW_MINIMIZE);
        break;
    case Minimise::SystemMenu:
        PressKeys({VK_MENU, VK_SPACE});
        // A menu is a window of the system's menu class.
        ASSERT_TRUE(WaitUntil([] {
            HWND menu = FindWindowW(L"#32768", nullptr);
            return menu && IsWindowVisible(menu);
        })) << "the system menu opened";
        PressKeys({'N'});
        break;
    case Minimise::StayingActive:
        ShowWindow(window, SW_SHOWMINIMIZED);
        break;
    }
    ASSERT_TRUE(WaitUntil([&] { return IsIconic(window) != FALSE; })) << "the window was minimised";
    if (way == Minimise::StayingActive) {
        EXPECT_EQ(GetForegroundWindow(), window) << "minimised, it is still the active window";
    }
}

void RestoreBy(HWND window, Restore way)
{
    switch (way) {
    case Restore::Taskbar:
        SwitchToThisWindow(window, TRUE);
        break;
    case Restore::SystemMenu:
        PostMessageW(window, WM_SYSCOMMAND, SC_RESTORE, 0);
        break;
    case Restore::ShowRestore:
        ShowWindow(window, SW_RESTORE);
        break;
    }
    ASSERT_TRUE(WaitUntil([&] { return !IsIconic(window) && GetForegroundWindow() == window; }))
        << "the window was restored and came to the front";
}

class RestoreTest : public testing::TestWithParam<Route> {
protected:
    Calculator calculator{Settings().harnvel};

    void MinimiseAndRestore()
    {
        MinimiseBy(calculator, GetParam().minimise);
        RestoreBy(calculator.Window(), GetParam().restore);
    }

    bool WaitForFocusOn(HWND control) const
    {
        return WaitUntil([&] { return calculator.FocusedControl() == control; });
    }
};

TEST_P(RestoreTest, FocusComesBackWhereItWas)
{
    // A field with typed text and the caret after it.
    HWND field = calculator.ControlAt("edt6");
    calculator.Click("edt6");
    ASSERT_TRUE(WaitForFocusOn(field));
    TypeText(L"45");
    ASSERT_TRUE(calculator.WaitForField("edt6", L"45"));
    ASSERT_EQ(SelectionOf(field), std::make_pair(2, 2));

    MinimiseAndRestore();
    EXPECT_TRUE(WaitForFocusOn(field));
    EXPECT_EQ(SelectionOf(field), std::make_pair(2, 2)) << "the selection is as it was";
    TypeText(L"6");
    EXPECT_TRUE(calculator.WaitForField("edt6", L"456")) << "typing goes on where it stopped";

    // A button, which is no tab stop.
    HWND button = calculator.ControlAt("btn3");
    calculator.Click("btn3");
    ASSERT_TRUE(WaitForFocusOn(button));
    MinimiseAndRestore();
    EXPECT_TRUE(WaitForFocusOn(button));
}

std::string RouteName(const testing::TestParamInfo<Route>& route)
{
    return route.param.name;
}

INSTANTIATE_TEST_SUITE_P(Themed, RestoreTest,
                         testing::Values(Route{"MinimiseBoxThenTaskbar", Minimise::MinimiseBox, Restore::Taskbar},
                                         Route{"TaskbarBothWays", Minimise::Taskbar, Restore::Taskbar},
                                         Route{"SystemMenuBothWays", Minimise::SystemMenu, Restore::SystemMenu},
                                         Route{"TaskbarThenRestoreFromOutside", Minimise::Taskbar,
                                               Restore::ShowRestore},
                                         Route{"StayingActiveThenRestoreFromOutside", Minimise::StayingActive,
                                               Restore::ShowRestore},
                                         Route{"StayingActiveThenSystemMenu", Minimise::StayingActive,
                                               Restore::SystemMenu}),
                         RouteName);

// A minimised start, by either minimised state a launcher's start-up information can ask for.
TEST(ThemedRestoreStart, MinimisedStartRestoresWithTheFocusInTheFirstField)
{
    for (const int showCommand : {SW_SHOWMINNOACTIVE, SW_SHOWMINIMIZED}) {
        SCOPED_TRACE(showCommand);
        Calculator calculator{Settings().harnvel, showCommand};
        ASSERT_TRUE(IsIconic(calculator.Window()));
        RestoreBy(calculator.Window(), Restore::Taskbar);
        HWND first = calculator.ControlAt("edt1");
        EXPECT_TRUE(WaitUntil([&] { return calculator.FocusedControl() == first; }));
        EXPECT_EQ(SelectionOf(first), std::make_pair(0, 1)) << "its 0 is selected";
        TypeText(L"7");
        EXPECT_TRUE(calculator.WaitForField("edt1", L"7"));
    }
}

}  // namespace
}  // namespace e2e
