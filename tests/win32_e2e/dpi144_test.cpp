// The calculator in a prefix whose screen has 144 pixels per inch.
#include <gtest/gtest.h>

#include "calculator.hpp"
#include "driver_settings.hpp"
#include "screenshots.hpp"
#include "window_checks.hpp"
#include "worked_example.hpp"

namespace e2e {
namespace {

class Dpi144 : public testing::Test {
protected:
    Calculator calculator{Settings().harnvel};
    Screenshots screenshots{Settings().artefacts};
};

// Checks the surroundings first, then the result: the screen must report 144 and the font must
// have grown before the scaled sizes mean anything.
TEST_F(Dpi144, LayoutGrowsByTheMeasuredHeightOfZero)
{
    ScreenshotOncePainted(screenshots, "dpi144", calculator);
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSY), 144);
    ReleaseDC(nullptr, screen);
    const rules::LayoutScale scale = MeasuredLayoutScale();
    // Fatal, so that the sizes below are compared only with a grown font.
    ASSERT_GT(scale.measured, 13) << "the window font grows with the density";

    RECT client{};
    GetClientRect(calculator.Window(), &client);
    // A client rectangle starts at 0, 0, so right and bottom are its width and height. Both are
    // expected to follow the same scale that places the controls.
    EXPECT_EQ(client.right, rules::ScaleLength(758, scale));
    EXPECT_EQ(client.bottom, rules::ScaleLength(476, scale));
    ExpectControlsAtLayoutPlaces(calculator);
}

TEST_F(Dpi144, WorkedExampleAtTheScaledPlaces)
{
    EnterAll(calculator, {WorkedExample.begin(), WorkedExample.end()});
    calculator.Click("btn2");
    // The calculation runs in the other process, so the test waits for one result. The labels are
    // then read once, without a further wait.
    ASSERT_TRUE(calculator.WaitForLabel("lbl29", L"7337"));
    EXPECT_EQ(LabelTexts(calculator, {"lbl17", "lbl18", "lbl21", "lbl29"}),
              (std::vector<std::wstring>{L"4383", L"5738", L"5060", L"7337"}));
}

}  // namespace
}  // namespace e2e
