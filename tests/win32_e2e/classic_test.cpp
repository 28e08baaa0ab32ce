// The calculator in a prefix with visual styles off: the classic look.
#include <gtest/gtest.h>

#include "calculator.hpp"
#include "driver_settings.hpp"
#include "screenshots.hpp"
#include "user_input.hpp"
#include "window_checks.hpp"
#include "worked_example.hpp"

namespace e2e {
namespace {

// Each test gets its own fixture and so a freshly started calculator.
class Classic : public testing::Test {
protected:
    Calculator calculator{Settings().harnvel};
    Screenshots screenshots{Settings().artefacts};
};

TEST_F(Classic, LabelsAreOpaqueBlackBoxes)
{
    // Two shares are compared because one alone proves little: a wholly black window would pass
    // the label check, but fails on the strip below it, where less than 5% may be black.
    const ScreenPixels screen = ScreenshotOncePainted(screenshots, "classic_look", calculator);
    EXPECT_LT(BlackShare(screen, PictureStripBelowLabel(calculator)), 0.05) << "the picture is drawn";
    EXPECT_GT(BlackShare(screen, TextFreeLabelArea(calculator)), 0.95) << "the label covers the picture";
}

// The plain message dialog is the program's own message form; Enter and Escape both press its OK.
TEST_F(Classic, KoreanMessageComesInTheMessageForm)
{
    for (const WORD key : {WORD{VK_RETURN}, WORD{VK_ESCAPE}}) {
        SCOPED_TRACE(key == VK_RETURN ? "Enter" : "Escape");
        // Each round fills in the whole example again, with a chance that is not a number, so that
        // the button brings up the message anew.
        EnterAll(calculator, WorkedExampleWith("edt9", L"abc"));
        calculator.Click("btn2");
        HWND form = calculator.WaitForDialog();
        ASSERT_TRUE(form);
        if (key == VK_RETURN)
            screenshots.Take("classic_message_form");
        const DialogView dialog = ReadDialog(form);
        EXPECT_EQ(dialog.title, L"Harnvel");
        EXPECT_EQ(dialog.texts, std::vector<std::wstring>{L"극대화 확률은 0 ~ 100 사이의 숫자만 허용합니다."});
        EXPECT_EQ(dialog.buttonCaptions, std::vector<std::wstring>{L"OK"});
        // Fatal, since front() below needs a button.
        ASSERT_EQ(dialog.buttons.size(), 1u);
        RECT frame{}, client{}, button{};
        GetWindowRect(form, &frame);
        GetClientRect(form, &client);
        GetWindowRect(dialog.buttons.front(), &button);
        // Treats the rectangle as two points and turns them from screen into client coordinates,
        // to compare them with the client area.
        MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&button), 2);
        // Equal margins make left plus right equal the client width: a button from 110 to 190 in a
        // width of 300 gives 300. One pixel is allowed for an odd remainder.
        EXPECT_LE(std::abs((button.left + button.right) - client.right), 1) << "OK is centred";
        EXPECT_EQ(GetWindowLongW(form, GWL_STYLE) & (WS_THICKFRAME | WS_MAXIMIZEBOX), 0);
        PressKeys({key});
        // Fatal, because the next round needs the calculator enabled and in front again.
        ASSERT_TRUE(calculator.WaitForDialogGone(form));
    }
}

}  // namespace
}  // namespace e2e
