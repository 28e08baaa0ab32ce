// What the running system says about visual styles, in a test program built with the manifest
// entry for common controls 6 and in one built without it, on a prefix whose theme is active.
#include "form_fixture.hpp"

#include "win32/window/visual_styles_query.hpp"

#ifndef HARNVEL_COMMON_CONTROLS_6
#error "build with HARNVEL_COMMON_CONTROLS_6 set to whether the program's manifest asks for them"
#endif

namespace {

constexpr bool Themed = HARNVEL_COMMON_CONTROLS_6 != 0;

}  // namespace

TEST(VisualStylesQueryTest, CommonControlsVersionFollowsTheManifest)
{
    const rules::VisualStylesState state = QueryVisualStyles();
    EXPECT_TRUE(state.themeActive);
    EXPECT_EQ(state.commonControlsMajor >= 6, Themed);
    EXPECT_EQ(rules::VisualStylesInEffect(state), Themed);
}

TEST_F(FormTest, LabelsOverThePictureAreTransparentOnlyWithVisualStyles)
{
    form_ = std::make_unique<TForm1>(GetModuleHandleW(nullptr),
                                     FormServices{[](std::u16string_view) {}, [](std::exception_ptr) {}});
    const PicturePixels picture;
    const ClientPixels client(form_->Handle());
    // Inside lbl4's box, beside its text.
    int unchanged = 0;
    for (int y = 46; y < 70; ++y)
        for (int x = 24; x < 200; ++x)
            unchanged += client.At(x, y) == picture.At(x, y) ? 1 : 0;
    if (Themed)
        EXPECT_GT(unchanged, 176 * 24 / 2);
    else
        EXPECT_EQ(unchanged, 0);
}
