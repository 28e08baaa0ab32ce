// The calculator started with regional settings whose decimal separator is ",".
#include <gtest/gtest.h>

#include "calculator.hpp"
#include "dialog_view.hpp"
#include "driver_settings.hpp"
#include "user_input.hpp"
#include "worked_example.hpp"

namespace e2e {
namespace {

TEST(Locale, CommaIsTheDecimalSeparator)
{
    Calculator calculator{Settings().harnvel};
    // The changed chance must alter the result: 6009 here, where the unchanged example gives 7337,
    // so an ignored entry would be noticed.
    EnterAll(calculator, WorkedExampleWith("edt9", L"12,5"));
    calculator.Click("btn2");
    EXPECT_TRUE(calculator.WaitForLabel("lbl29", L"6009")) << "12,5 percent is used";
}

TEST(Locale, PointIsNoDecimalSeparator)
{
    Calculator calculator{Settings().harnvel};
    // As a number 12.5 would lie within 0 to 100, so the message shows that the text was refused
    // for its point, not for its size.
    EnterAll(calculator, WorkedExampleWith("edt9", L"12.5"));
    calculator.Click("btn2");
    HWND box = calculator.WaitForDialog();
    ASSERT_TRUE(box);
    EXPECT_EQ(ReadDialog(box).texts, std::vector<std::wstring>{L"극대화 확률은 0 ~ 100 사이의 숫자만 허용합니다."});
    // Enter closes the message, and the wait confirms that the calculator is usable again.
    PressKeys({VK_RETURN});
    EXPECT_TRUE(calculator.WaitForDialogGone(box));
}

}  // namespace
}  // namespace e2e
