// The two dialogs as the user meets them, read from a second thread while they are open and
// dismissed there by a key press.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "dialog_watch.hpp"
#include "owner_window.hpp"
#include "rules/visual_styles.hpp"
#include "win32/shell/error_dialog.hpp"
#include "win32/shell/message_dialog.hpp"
#include "win32/window/visual_styles_query.hpp"

namespace {

const std::wstring title = L"Harnvel";
const std::wstring koreanMessage = L"극대화 확률은 0 ~ 100 사이의 숫자만 허용합니다.";

// Asking for the nearest monitor gives an answer even for a window that lies outside all of them.
// The work area leaves out the taskbar.
RECT WorkAreaOf(HWND window)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

// The match is exact, with halves cut off: on a work area 1040 high starting at 0, a dialog 151
// high must have its top at 444.
void ExpectCentredOnWorkArea(const DialogView& view, HWND owner)
{
    const RECT work = WorkAreaOf(owner);
    const int width = view.outer.right - view.outer.left;
    const int height = view.outer.bottom - view.outer.top;
    EXPECT_EQ(view.outer.left, work.left + (work.right - work.left - width) / 2);
    EXPECT_EQ(view.outer.top, work.top + (work.bottom - work.top - height) / 2);
}

// After the dialog the owner is enabled and active again, with the focus where it was.
void ExpectGivenBack(const OwnerWindow& owner)
{
    EXPECT_TRUE(IsWindowEnabled(owner.Handle()));
    EXPECT_EQ(GetActiveWindow(), owner.Handle());
    EXPECT_EQ(GetFocus(), owner.FocusedField());
}

// The text an exception carries, and the text the dialog must show for it.
struct ErrorCase {
    const char* message;
    const wchar_t* shown;
};

// The parameterized cases run under the name FullStopRule/ErrorDialog, apart from the plain
// ErrorDialog tests further down.
class ErrorDialog : public testing::TestWithParam<ErrorCase> {};

// The order matters in every dialog test here: the owner window exists before the dialog looks for
// an active one, and the watch starts before the Show call, which blocks this thread until the
// watcher's key closes the dialog.
TEST_P(ErrorDialog, SystemBoxWithStopIconOwnedByTheActiveWindow)
{
    const OwnerWindow owner;
    auto watch = WatchForDialog(GetCurrentThreadId(), VK_RETURN);
    ShowException(title, nullptr, std::make_exception_ptr(std::runtime_error(GetParam().message)));
    // A future gives its value once, so the view is kept for all the checks below.
    const DialogView view = watch.get();

    ASSERT_TRUE(view.handle) << "no dialog opened";
    EXPECT_EQ(view.title, title);
    EXPECT_TRUE(view.HasIcon());
    ASSERT_EQ(view.Texts().size(), 1u);
    EXPECT_EQ(view.Texts().front(), GetParam().shown);
    ASSERT_EQ(view.Buttons().size(), 1u);
    EXPECT_EQ(view.Buttons().front()->text, L"OK");  // the system's caption in the system's language
    EXPECT_EQ(view.owner, owner.Handle());
    // The list was read while the dialog was open, so an empty one means that the owner was
    // disabled then too.
    EXPECT_TRUE(view.enabledOthers.empty()) << "modal for the program";
    ExpectGivenBack(owner);
}

// A full stop is added after a letter or a digit. Text ending in a full stop, a closing
// parenthesis or an exclamation mark stays as it is, and so does empty text.
INSTANTIATE_TEST_SUITE_P(FullStopRule, ErrorDialog, testing::Values(
    ErrorCase{"'abc' is not a valid floating point value", L"'abc' is not a valid floating point value."},
    ErrorCase{"Floating point overflow", L"Floating point overflow."},
    ErrorCase{"ends in a digit 7", L"ends in a digit 7."},
    ErrorCase{"already ends.", L"already ends."},
    ErrorCase{"(in parentheses)", L"(in parentheses)"},
    ErrorCase{"loud!", L"loud!"},
    ErrorCase{"", L""}));

// The capture is looked at after the dialog has closed, so it must be released and also not be
// handed back to the owner.
TEST(ErrorDialog, ReleasesTheMouseCaptureFirst)
{
    const OwnerWindow owner;
    SetCapture(owner.Handle());
    auto watch = WatchForDialog(GetCurrentThreadId(), VK_RETURN);
    ShowException(title, nullptr, std::make_exception_ptr(std::runtime_error("x")));
    ASSERT_TRUE(watch.get().handle);
    EXPECT_EQ(GetCapture(), nullptr);
}

// `other` is not the dialog's owner here, so it shows that disabling reaches the thread's
// remaining windows and is undone later.
TEST(ErrorDialog, WithoutAnActiveWindowTheApplicationWindowOwnsItAndTheProgramIsDisabled)
{
    const OwnerWindow other;
    // An invisible window of no size, which serves only as the owner to fall back on.
    HWND application = CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                       nullptr, nullptr);
    // Creating `other` may have made it active. The test means something only without an active
    // window, hence the assertion that follows.
    SetActiveWindow(nullptr);
    ASSERT_EQ(GetActiveWindow(), nullptr);

    auto watch = WatchForDialog(GetCurrentThreadId(), VK_RETURN);
    ShowException(title, application, std::make_exception_ptr(std::runtime_error("x")));
    const DialogView view = watch.get();
    ASSERT_TRUE(view.handle);
    EXPECT_EQ(view.owner, application);
    EXPECT_TRUE(view.enabledOthers.empty()) << "modal for the program";
    EXPECT_TRUE(IsWindowEnabled(other.Handle())) << "enabled again afterwards";
    DestroyWindow(application);
}

// The plain message dialog under the desktop's visual style: the system's task dialog.
TEST(ThemedMessageDialog, TaskDialogWithOneOkButtonCentredOnTheWorkArea)
{
    ASSERT_TRUE(rules::VisualStylesInEffect(QueryVisualStyles())) << "this prefix should show visual styles";
    const OwnerWindow owner;
    // Closes the dialog with Escape although its only button is OK; EnterPressesOk covers the
    // other key.
    auto watch = WatchForDialog(GetCurrentThreadId(), VK_ESCAPE);
    ShowPlainMessage(GetModuleHandleW(nullptr), nullptr, title, koreanMessage);
    const DialogView view = watch.get();

    ASSERT_TRUE(view.handle) << "no dialog opened";
    // The module that holds the dialog procedure tells a task dialog from a plain message box,
    // whose procedure lives elsewhere.
    EXPECT_EQ(view.procedureModule, GetModuleHandleW(L"comctl32.dll")) << "not the system's task dialog";
    EXPECT_EQ(view.title, title);
    EXPECT_FALSE(view.HasIcon());
    ASSERT_EQ(view.Buttons().size(), 1u);
    EXPECT_EQ(view.Buttons().front()->text, L"OK");
    EXPECT_EQ(view.Buttons().front()->id, IDOK);
    // Compares the whole list, so an extra static text fails as surely as a changed message.
    EXPECT_EQ(view.Texts(), std::vector<std::wstring>{koreanMessage});  // no heading, no full stop added
    EXPECT_EQ(view.owner, owner.Handle());
    EXPECT_TRUE(view.enabledOthers.empty()) << "modal for the program";
    ExpectCentredOnWorkArea(view, owner.Handle());
    ExpectGivenBack(owner);
}

// Returning from ShowPlainMessage is itself part of the check, since only the posted Enter closes
// the dialog.
TEST(ThemedMessageDialog, EnterPressesOk)
{
    const OwnerWindow owner;
    auto watch = WatchForDialog(GetCurrentThreadId(), VK_RETURN);
    ShowPlainMessage(GetModuleHandleW(nullptr), nullptr, title, L"no full stop");
    ASSERT_TRUE(watch.get().handle);
    ExpectGivenBack(owner);
}

// With visual styles off: our own message form.
class ClassicMessageForm : public testing::Test {
protected:
    // A fatal failure in SetUp makes the test body be skipped. The task dialog test asserts the
    // opposite setting, so the two cannot both pass in one environment.
    void SetUp() override
    {
        ASSERT_FALSE(rules::VisualStylesInEffect(QueryVisualStyles())) << "this prefix should have the classic look";
    }
};

TEST_F(ClassicMessageForm, FixedFrameMessageFontOkCentredBelow)
{
    const OwnerWindow owner;
    auto watch = WatchForDialog(GetCurrentThreadId(), VK_ESCAPE);
    ShowPlainMessage(GetModuleHandleW(nullptr), nullptr, title, koreanMessage);
    const DialogView view = watch.get();

    ASSERT_TRUE(view.handle) << "no dialog opened";
    EXPECT_EQ(view.title, title);
    EXPECT_TRUE(view.style & WS_CAPTION);
    EXPECT_TRUE(view.style & WS_SYSMENU) << "close box";
    // Fails if even one of the three styles is set: the form can be neither resized, minimized nor
    // maximized.
    EXPECT_FALSE(view.style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
    EXPECT_TRUE(view.exStyle & WS_EX_DLGMODALFRAME) << "a dialog frame shows no icon";
    EXPECT_FALSE(view.HasIcon());
    EXPECT_EQ(view.Texts(), std::vector<std::wstring>{koreanMessage});
    ASSERT_EQ(view.Buttons().size(), 1u);
    const DialogView::Control& ok = *view.Buttons().front();
    EXPECT_EQ(ok.text, L"OK");
    // Masked because the style also carries bits such as visibility and tab stop beside the button
    // type.
    EXPECT_EQ(ok.style & BS_TYPEMASK, BS_DEFPUSHBUTTON);
    EXPECT_EQ(ok.id, IDOK);
    EXPECT_EQ(view.focus, ok.window);
    // Compares doubled centres to avoid rounding, so a difference of 1 is half a pixel: a button
    // from 100 to 175 in a client area 276 wide gives 275 against 276 and passes.
    EXPECT_LE(std::abs((ok.box.left + ok.box.right) - (view.client.left + view.client.right)), 1) << "centred";

    const DialogView::Control* text = nullptr;
    // Looks the text control up by its content, as its position among the controls is not fixed
    // here.
    for (const auto& control : view.controls)
        if (control.text == koreanMessage)
            text = &control;
    ASSERT_TRUE(text);
    EXPECT_GT(ok.box.top, text->box.bottom) << "below the text";
    NONCLIENTMETRICSW metrics{};
    // The size has to be filled in first, or the system call fails and leaves the metrics at zero.
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    EXPECT_STREQ(text->font.lfFaceName, metrics.lfMessageFont.lfFaceName);
    EXPECT_EQ(text->font.lfHeight, metrics.lfMessageFont.lfHeight);

    EXPECT_EQ(view.owner, owner.Handle());
    EXPECT_TRUE(view.enabledOthers.empty()) << "modal for the program";
    ExpectCentredOnWorkArea(view, owner.Handle());
    ExpectGivenBack(owner);
}

TEST_F(ClassicMessageForm, LongTextWrapsAtWordsWithinHalfTheScreen)
{
    // Sixty words of eleven characters with their spaces, plus the last one, make 663 characters,
    // far too many for one line in half a screen.
    std::wstring text;
    for (int word = 0; word < 60; ++word)
        text += L"calculator ";
    text += L"end";
    const OwnerWindow owner;
    auto watch = WatchForDialog(GetCurrentThreadId(), VK_RETURN);
    ShowPlainMessage(GetModuleHandleW(nullptr), nullptr, title, text);
    const DialogView view = watch.get();
    ASSERT_TRUE(view.handle);
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    // Finding the control by the full text also shows that nothing was cut and no line breaks were
    // put into it.
    const auto shown = std::find_if(view.controls.begin(), view.controls.end(),
                                    [&](const auto& control) { return control.text == text; });
    ASSERT_NE(shown, view.controls.end());
    EXPECT_LE(shown->box.right - shown->box.left, GetSystemMetrics(SM_CXSCREEN) / 2);
    // Font heights are usually negative, hence the absolute value: at -12 the box must be at least
    // 36 pixels high, enough for three lines.
    EXPECT_GE(shown->box.bottom - shown->box.top, 3 * std::abs(metrics.lfMessageFont.lfHeight)) << "several lines";
    ExpectGivenBack(owner);
}

}  // namespace
