// The calculator in a prefix with the desktop's visual style on, at 96 pixels per inch.
#include <filesystem>

#include <gtest/gtest.h>

#include "accessible_reading.hpp"
#include "calculator.hpp"
#include "driver_settings.hpp"
#include "process_windows.hpp"
#include "screenshots.hpp"
#include "user_input.hpp"
#include "wait_until.hpp"
#include "window_checks.hpp"
#include "worked_example.hpp"

namespace e2e {
namespace {

// The order matters: expected results are listed in this order and compared position by position.
const std::vector<std::string_view> Results{"lbl17", "lbl18", "lbl21", "lbl29"};
const std::vector<std::string_view> Fields{"edt1", "edt2", "edt3", "edt4",  "edt5",  "edt6",
                                           "edt7", "edt8", "edt9", "edt10", "edt11", "edt12"};
constexpr std::wstring_view CritChanceMessage = L"극대화 확률은 0 ~ 100 사이의 숫자만 허용합니다.";
constexpr std::wstring_view EmptyTextError = L"'' is not a valid floating point value.";

// Turns literals into owned strings, so that a list of expected texts can be compared directly
// with the vectors read from the windows.
std::vector<std::wstring> Texts(std::initializer_list<std::wstring_view> texts)
{
    return {texts.begin(), texts.end()};
}

// The task dialog lines its buttons up at the right; the message form centres its OK.
bool ButtonAtTheRight(const DialogView& dialog)
{
    if (dialog.buttons.size() != 1)
        return false;
    RECT client{}, button{};
    GetClientRect(dialog.window, &client);
    GetWindowRect(dialog.buttons.front(), &button);
    // The button's rectangle is in screen coordinates and the client's is not, so both corners are
    // converted before they are compared.
    MapWindowPoints(nullptr, dialog.window, reinterpret_cast<POINT*>(&button), 2);
    // The button's middle has to lie beyond two thirds of the width: in a client area 300 wide the
    // limit is 200, so a centred button at 150 fails and one at 250 passes.
    return (button.left + button.right) / 2 > client.right * 2 / 3;
}

// The test framework builds a new fixture for each test, so each starts with a newly created
// calculator and nothing typed in one test reaches the next.
class Themed : public testing::Test {
protected:
    Calculator calculator{Settings().harnvel};
    Screenshots screenshots{Settings().artefacts};

    // Calculates with the worked example and waits for its last result.
    void CalculateWorkedExample()
    {
        EnterAll(calculator, {WorkedExample.begin(), WorkedExample.end()});
        calculator.Click("btn2");
        // A failed wait leaves only this helper; the calling test still runs on to its own checks.
        ASSERT_TRUE(calculator.WaitForLabel("lbl29", L"7337"));
    }
};

TEST_F(Themed, OpensWithEveryControlAtItsLayoutPlaceAndTheFocusInTheFirstField)
{
    ScreenshotOncePainted(screenshots, "start", calculator);
    EXPECT_EQ(CaptionOf(calculator.Window()), L"Harnvel v3 - Pellum : Ostrin");
    RECT client{};
    GetClientRect(calculator.Window(), &client);
    // A client rectangle begins at 0, 0, so right and bottom are the width and height.
    EXPECT_EQ(client.right, 758);
    EXPECT_EQ(client.bottom, 476);
    ExpectControlsAtLayoutPlaces(calculator);

    HWND first = calculator.ControlAt("edt1");
    EXPECT_EQ(calculator.FocusedControl(), first);
    DWORD start = 0, end = 0;
    // EM_GETSEL is a system message, so Windows carries the two values back from the other process
    // although they are returned through pointers.
    SendMessageW(first, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 1u) << "the 0 of the first field is selected";
    EXPECT_EQ(FieldTexts(calculator, Fields), std::vector<std::wstring>(12, L"0"));
    EXPECT_EQ(LabelTexts(calculator, Results), std::vector<std::wstring>(4, L"0"));
}

TEST_F(Themed, WorkedExampleShowsItsFourResults)
{
    CalculateWorkedExample();
    screenshots.Take("after_calculation");
    EXPECT_EQ(LabelTexts(calculator, Results), Texts({L"4383", L"5738", L"5060", L"7337"}));
}

TEST_F(Themed, LabelsLetThePictureShowThrough)
{
    const ScreenPixels screen = ScreenshotOncePainted(screenshots, "themed_labels", calculator);
    // This strip outside the label is the reference: if the picture itself were missing, the check
    // inside the label would prove nothing. Both limits are shares, so fewer than 50 of 1000
    // pixels may be black.
    EXPECT_LT(BlackShare(screen, PictureStripBelowLabel(calculator)), 0.05) << "the picture is drawn";
    EXPECT_LT(BlackShare(screen, TextFreeLabelArea(calculator)), 0.05) << "the picture shows inside the label";
}

// Wine's proxy for the system's push button offers no default action, so pressing a button
// through it can only be shown on Windows; its name and a field's value are read here.
TEST_F(Themed, ScreenReaderReadsAFieldsValueAndAButtonsCaption)
{
    calculator.Enter("edt1", L"45");
    EXPECT_EQ(AccessibleValueAt(calculator.Places().ScreenCentre("edt1")), L"45");
    EXPECT_EQ(AccessibleNameAt(calculator.Places().ScreenCentre("btn2")), L"계산");
    EXPECT_EQ(AccessibleNameAt(calculator.Places().ScreenCentre("btn3")), L"무기제외 초기화");
}

TEST_F(Themed, EmptyFirstFieldGivesTheErrorBoxAndTheWindowCarriesOn)
{
    // A full calculation comes first so that the labels hold known figures other than 0; only then
    // can the test show that the failed one left them alone.
    CalculateWorkedExample();
    calculator.Enter("edt1", L"");
    ASSERT_EQ(calculator.FieldText("edt1"), L"");
    calculator.Click("btn2");
    HWND box = calculator.WaitForDialog();
    ASSERT_TRUE(box);
    screenshots.Take("error_dialog");
    const DialogView dialog = ReadDialog(box);
    EXPECT_EQ(dialog.title, L"Harnvel");
    EXPECT_EQ(dialog.texts, Texts({EmptyTextError}));
    EXPECT_EQ(dialog.buttons.size(), 1u);
    // An owner keeps the box in front of the calculator, and the disabled owner takes no input
    // until the box is closed.
    EXPECT_EQ(GetWindow(box, GW_OWNER), calculator.Window());
    EXPECT_FALSE(IsWindowEnabled(calculator.Window())) << "the box is modal";
    EXPECT_EQ(LabelTexts(calculator, Results), Texts({L"4383", L"5738", L"5060", L"7337"}))
        << "the window behind keeps the earlier results";

    // The size check above lets the test go on after a failure, so this one has to stop it before
    // front() is called on an empty vector.
    ASSERT_FALSE(dialog.buttons.empty());
    RECT ok{};
    GetWindowRect(dialog.buttons.front(), &ok);
    ClickAt({(ok.left + ok.right) / 2, (ok.top + ok.bottom) / 2});
    // The next entry must wait for this, as the window behind takes no input while the box is up.
    ASSERT_TRUE(calculator.WaitForDialogGone(box));

    // It carries on: a new first figure gives new results.
    calculator.Enter("edt1", L"53");
    calculator.Click("btn2");
    // 7800 differs from the earlier 7337, so the old result cannot satisfy the wait. The second
    // result stays at 5738, as the first figure does not enter into it.
    ASSERT_TRUE(calculator.WaitForLabel("lbl29", L"7800"));
    EXPECT_EQ(LabelTexts(calculator, Results), Texts({L"5020", L"5738", L"5379", L"7800"}));
}

TEST_F(Themed, LetterInTheCritChanceGivesTheKoreanMessageInTheTaskDialog)
{
    // The results' digits in lime, where the dialog leaves them visible: one "0" each before.
    const auto limeShown = [&](const ScreenPixels& screen, const RECT& covered) {
        return LimePixels(screen, calculator.Places().ScreenRect("lbl17"), covered) +
               LimePixels(screen, calculator.Places().ScreenRect("lbl21"), covered);
    };
    EnterAll(calculator, WorkedExampleWith("edt9", L"abc"));
    // This has to be taken before the click: it gives the count of lime pixels that the later
    // picture is measured against.
    const ScreenPixels before = ScreenshotOncePainted(screenshots, "before_calculation", calculator);
    calculator.Click("btn2");
    HWND box = calculator.WaitForDialog();
    ASSERT_TRUE(box);
    RECT covered{};
    GetWindowRect(box, &covered);
    // The dialog's rectangle is known only now, but it is applied to the earlier picture too, so
    // that both counts leave out the same area.
    const int limeBefore = limeShown(before, covered);
    // With a count of 0 a single lime pixel would pass the doubling check below.
    EXPECT_GT(limeBefore, 0) << "the starting results are shown";
    // Each try takes a new screenshot, since the repaint may come after the dialog. One digit per
    // label becomes four, so the count should more than double: from 40 pixels it has to reach at
    // least 81.
    EXPECT_TRUE(WaitUntil([&] { return limeShown(screenshots.Take("message_dialog"), covered) > 2 * limeBefore; }))
        << "behind the dialog the window repaints the new results";
    const DialogView dialog = ReadDialog(box);
    EXPECT_EQ(dialog.title, L"Harnvel");
    EXPECT_EQ(dialog.texts, Texts({CritChanceMessage}));
    EXPECT_EQ(dialog.buttonCaptions, Texts({L"OK"}));
    EXPECT_TRUE(ButtonAtTheRight(dialog)) << "the task dialog's button row, not the message form's centred OK";
    EXPECT_EQ(GetWindow(box, GW_OWNER), calculator.Window());
    // The first three results match the full worked example, so they do not depend on the crit
    // chance; the last keeps its starting 0.
    EXPECT_EQ(LabelTexts(calculator, Results), Texts({L"4383", L"5738", L"5060", L"0"}))
        << "behind the dialog the window shows the base stage's results";

    PressKeys({VK_RETURN});  // the default button
    ASSERT_TRUE(calculator.WaitForDialogGone(box));
    // Input handled after the click's handler has ended: no second dialog followed.
    calculator.Enter("edt9", L"30");
    // Comparing the whole list also catches an unexpected extra window, whatever its class or
    // caption.
    EXPECT_EQ(VisibleWindowsOf(calculator.Run().Id()), std::vector<HWND>{calculator.Window()});
}

TEST_F(Themed, ResetButtonsPutZeroBackAndKeepTheResults)
{
    CalculateWorkedExample();
    const auto results = LabelTexts(calculator, Results);

    calculator.Click("btn3");
    // The worked figure in edt12 is not 0, so a 0 here shows that the click has taken effect.
    ASSERT_TRUE(calculator.WaitForField("edt12", L"0"));
    // This button leaves the first two fields as they were, 45 and 52, and zeroes the other ten.
    EXPECT_EQ(FieldTexts(calculator, Fields),
              Texts({L"45", L"52", L"0", L"0", L"0", L"0", L"0", L"0", L"0", L"0", L"0", L"0"}));
    EXPECT_EQ(LabelTexts(calculator, Results), results);
    EXPECT_EQ(calculator.FocusedControl(), calculator.ControlAt("btn3"));

    calculator.Click("btn1");
    // The first button left 45 in edt1, so a 0 there can only come from this one.
    ASSERT_TRUE(calculator.WaitForField("edt1", L"0"));
    EXPECT_EQ(FieldTexts(calculator, Fields), std::vector<std::wstring>(12, L"0"));
    EXPECT_EQ(LabelTexts(calculator, Results), results);
}

TEST_F(Themed, TypingAndPastingKeepToTheFieldsLimits)
{
    struct Case {
        const char* what;
        std::string_view field;
        bool paste;
        std::wstring_view input;
        std::wstring_view shown;
    };
    // The cases run in order on one calculator and some share a field, so each entry has to
    // replace what the one before left: "abcde" must not follow "-1.5x". The caps count
    // characters, not digits, which is why the pasted "-1.5e3x" stops after five as "-1.5e".
    const Case cases[] = {
        {"a sixth digit is refused", "edt1", false, L"123456", L"12345"},
        {"the main stat takes six digits", "edt3", false, L"1234567", L"123456"},
        {"a bonus takes four digits", "edt7", false, L"12345", L"1234"},
        {"signs, separators and letters are refused", "edt2", false, L"-.,a7", L"7"},
        {"the crit chance takes any character", "edt9", false, L"-1.5x", L"-1.5x"},
        {"and five at most", "edt9", false, L"abcdef", L"abcde"},
        {"a paste is not filtered but capped", "edt1", true, L"-1.5e3x", L"-1.5e"},
        {"a long paste is capped", "edt3", true, L"123456789", L"123456"},
        {"a short bonus paste is capped", "edt8", true, L"98765", L"9876"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.paste)
            calculator.Paste(c.field, c.input);
        else
            calculator.Enter(c.field, c.input);
        EXPECT_EQ(calculator.FieldText(c.field), c.shown);
    }
}

TEST_F(Themed, EnterAndSpaceOnTheFocusedCalculateButtonCalculate)
{
    // Tab from the last field reaches the calculate button.
    EnterAll(calculator, {WorkedExample.begin(), WorkedExample.end()});
    // Keys go to whatever has the focus, so this has to hold before Enter can say anything about
    // the button.
    ASSERT_EQ(calculator.FocusedControl(), calculator.ControlAt("btn2"));
    PressKeys({VK_RETURN});
    ASSERT_TRUE(calculator.WaitForLabel("lbl29", L"7337"));

    // Changing one figure makes the second calculation end in 6988 instead of 7337, so the wait
    // after Space cannot be met by the result Enter produced.
    calculator.Enter("edt12", L"0");
    ASSERT_EQ(calculator.FocusedControl(), calculator.ControlAt("btn2"));
    PressKeys({VK_SPACE});
    ASSERT_TRUE(calculator.WaitForLabel("lbl29", L"6988"));
    EXPECT_EQ(LabelTexts(calculator, Results), Texts({L"4174", L"5464", L"4819", L"6988"}));
}

TEST_F(Themed, RenamedCopyTitlesBothDialogsWithItsName)
{
    const auto folder = Settings().artefacts / "renamed";
    std::filesystem::create_directories(folder);
    const auto copy = folder / "MY.CALC.EXE";
    // FALSE allows overwriting, so a copy left by an earlier run does not make this fail.
    ASSERT_TRUE(CopyFileW(Settings().harnvel.c_str(), copy.c_str(), FALSE));
    // The fixture's own calculator is running as well; everything below goes through this second
    // one.
    Calculator renamed{copy.wstring()};
    EXPECT_EQ(CaptionOf(renamed.Window()), L"Harnvel v3 - Pellum : Ostrin");

    renamed.Enter("edt1", L"");
    renamed.Click("btn2");
    HWND errorBox = renamed.WaitForDialog();
    ASSERT_TRUE(errorBox);
    // The dialog title follows the file name up to its first dot, with only the first letter
    // large: MY.CALC.EXE gives "My". The main window's caption above does not change with the
    // name.
    EXPECT_EQ(CaptionOf(errorBox), L"My");
    PressKeys({VK_RETURN});
    ASSERT_TRUE(renamed.WaitForDialogGone(errorBox));

    // The first field needs a number again, or its error would come up instead of the crit chance
    // message.
    renamed.Enter("edt1", L"45");
    renamed.Enter("edt9", L"x");
    renamed.Click("btn2");
    HWND messageBox = renamed.WaitForDialog();
    ASSERT_TRUE(messageBox);
    EXPECT_EQ(CaptionOf(messageBox), L"My");
    PressKeys({VK_RETURN});
    ASSERT_TRUE(renamed.WaitForDialogGone(messageBox));
}

TEST(ThemedStart, FailingStartShowsTheApplicationErrorBoxAndEndsWithExitCodeOne)
{
    ProgramRun run{Settings().failingStart};
    HWND box = WaitForDialog(run.Id(), nullptr);
    ASSERT_TRUE(box);
    const DialogView dialog = ReadDialog(box);
    EXPECT_EQ(dialog.title, L"Application Error");
    EXPECT_EQ(GetWindow(box, GW_OWNER), nullptr);
    ASSERT_EQ(dialog.texts.size(), 1u);
    const std::wstring& text = dialog.texts.front();
    const std::wstring module = std::filesystem::path(Settings().failingStart).filename().wstring();
    const auto lineEnd = text.find(L'\n');
    ASSERT_NE(lineEnd, std::wstring::npos) << "two lines";
    // rfind with position 0 tests for a prefix: it gives 0 on a match and npos otherwise. What
    // follows " at " is left open, apart from the full stop checked next.
    EXPECT_EQ(text.substr(0, lineEnd).rfind(L"Exception EConvertError in module " + module + L" at ", 0), 0u);
    EXPECT_EQ(text[lineEnd - 1], L'.');
    EXPECT_EQ(text.substr(lineEnd + 1), L"'abc' is not a valid floating point value.");
    PressKeys({VK_RETURN});
    // A run that does not end in time gives an empty optional, which is unequal to 1, so a timeout
    // fails here too.
    EXPECT_EQ(run.WaitForExit(), 1u);
}

// The start state the launcher asks for.
TEST(ThemedStart, WindowOpensInTheLaunchersStartState)
{
    struct Case {
        const char* what;
        int showCommand;
        bool minimized;
        bool maximized;
        bool inFront;
    };
    const Case cases[] = {
        {"normal", SW_SHOWNORMAL, false, false, true},
        {"maximised", SW_SHOWMAXIMIZED, false, true, true},
        {"minimised without activation", SW_SHOWMINNOACTIVE, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The run belongs to one pass of the loop and is ended with it, so the next case does not
        // find this window under the same caption.
        ProgramRun run{Settings().harnvel, c.showCommand};
        // A minimised window still counts as visible to the system, so this finds it in the third
        // case as well.
        HWND window = run.WaitForWindow(L"Harnvel v3 - Pellum : Ostrin");
        ASSERT_TRUE(window);
        // Coming to the front may take a moment and is polled for; staying behind is checked once,
        // right after the window is found.
        if (c.inFront)
            EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == window; }));
        else
            EXPECT_NE(GetForegroundWindow(), window);
        EXPECT_EQ(IsIconic(window) != FALSE, c.minimized);
        EXPECT_EQ(IsZoomed(window) != FALSE, c.maximized);
    }
}

// Each way of closing asks nothing and ends with exit code 0, also right after an error box.
enum class CloseWay { CloseBox, AltF4, SystemMenuClose, TaskbarClose };
struct Closing {
    const char* name;
    CloseWay way;
    bool afterErrorBox;
};

class ClosingTest : public testing::TestWithParam<Closing> {};

// Supplies the last part of each test's name, so the names have to be unique and made of letters,
// digits and underscores.
std::string NameOf(const testing::TestParamInfo<Closing>& closing)
{
    return closing.param.name;
}

// The close box is the last button at the right end of the title bar, which lies between
// the frame's top edge and the client area.
POINT CloseBoxCentre(HWND window)
{
    RECT frame{};
    GetWindowRect(window, &frame);
    POINT client{0, 0};
    ClientToScreen(window, &client);
    // The side border's width also stands for the top one, so that y falls in the middle of the
    // title bar alone. With a frame from (100, 50) to right edge 900, the client area at (104, 80)
    // and a button size of 32, the border is 4 and the point is (878, 67).
    const int border = client.x - frame.left;
    return {frame.right - border - GetSystemMetrics(SM_CXSIZE) / 2 - 2, (frame.top + border + client.y) / 2};
}

TEST_P(ClosingTest, EndsWithExitCodeZero)
{
    Calculator calculator{Settings().harnvel};
    if (GetParam().afterErrorBox) {
        calculator.Enter("edt1", L"");
        calculator.Click("btn2");
        HWND box = calculator.WaitForDialog();
        ASSERT_TRUE(box);
        PressKeys({VK_RETURN});
        // The box has to be gone first, or the closing keys would go to it and not to the
        // calculator.
        ASSERT_TRUE(calculator.WaitForDialogGone(box));
    }
    switch (GetParam().way) {
    case CloseWay::CloseBox:
        ClickAt(CloseBoxCentre(calculator.Window()));
        break;
    case CloseWay::AltF4:
        // PressKeys holds the keys down in order and releases them in reverse, so Alt is still
        // down when F4 arrives.
        PressKeys({VK_MENU, VK_F4});
        break;
    case CloseWay::SystemMenuClose:  // what the menu's Close command sends
        // Posting returns at once, so the driver does not wait inside a window that is closing.
        PostMessageW(calculator.Window(), WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    case CloseWay::TaskbarClose:  // what the taskbar entry's Close sends
        PostMessageW(calculator.Window(), WM_CLOSE, 0, 0);
        break;
    }
    EXPECT_EQ(calculator.Run().WaitForExit(), 0u);
}

// Each way of closing runs once on its own; the error box beforehand is combined with Alt+F4 only.
INSTANTIATE_TEST_SUITE_P(Themed, ClosingTest,
                         testing::Values(Closing{"CloseBox", CloseWay::CloseBox, false},
                                         Closing{"AltF4", CloseWay::AltF4, false},
                                         Closing{"SystemMenuClose", CloseWay::SystemMenuClose, false},
                                         Closing{"TaskbarClose", CloseWay::TaskbarClose, false},
                                         Closing{"AltF4AfterErrorBox", CloseWay::AltF4, true}),
                         NameOf);

}  // namespace
}  // namespace e2e
