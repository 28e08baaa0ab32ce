// The own message form's arithmetic, as a table.
#include <gtest/gtest.h>

#include "win32/shell/message_form_layout.hpp"

#include <cctype>
#include <ostream>
#include <string>

// How a layout reads in a failure message.
void PrintTo(const MessageFormLayout& l, std::ostream* out)
{
    *out << "text {" << l.text.left << "," << l.text.top << "," << l.text.width << "," << l.text.height
         << "} button {" << l.button.left << "," << l.button.top << "," << l.button.width << ","
         << l.button.height << "} client " << l.clientWidth << "x" << l.clientHeight;
}

namespace {

// The measures are given as text width, text height and the two base units. The expected layout is
// the text box, the button box, then client width and height.
struct LayoutCase {
    const char* name;
    MessageFormMeasures measures;
    MessageFormLayout expected;
};

class MessageFormLayoutTest : public testing::TestWithParam<LayoutCase> {};

// In the first case the client is 12 + 300 + 12 = 324 wide, the button starts at (324 - 75) / 2 =
// 124 and 13 + 26 + 13 = 52 down, and the height is 52 + 23 + 13 = 88.
TEST_P(MessageFormLayoutTest, TextAtTheTopOkCentredBelow)
{
    EXPECT_EQ(LayOutMessageForm(GetParam().measures), GetParam().expected);
}

// Base units 6 by 13 (Tahoma 8 points at 96 pixels per inch): margins 12 and 13, the button
// 75 by 23.
INSTANTIATE_TEST_SUITE_P(Cases, MessageFormLayoutTest, testing::Values(
    LayoutCase{"wide text sets the width", {300, 26, 6, 13}, {{12, 13, 300, 26}, {124, 52, 75, 23}, 324, 88}},
    LayoutCase{"narrow text: the button sets the width", {40, 13, 6, 13}, {{12, 13, 40, 13}, {12, 39, 75, 23}, 99, 75}},
    LayoutCase{"empty text", {0, 0, 6, 13}, {{12, 13, 0, 0}, {12, 26, 75, 23}, 99, 62}},
    LayoutCase{"odd leftover: the button's left edge rounds down", {76, 13, 6, 13}, {{12, 13, 76, 13}, {12, 39, 75, 23}, 100, 75}},
    LayoutCase{"larger font, larger everything", {300, 40, 9, 20}, {{18, 20, 300, 40}, {111, 80, 113, 35}, 336, 135}}),
    [](const testing::TestParamInfo<LayoutCase>& tested) {
        // GoogleTest accepts letters, digits and underscores in a case name, so the spaces,
        // colons, commas and apostrophes of the readable names are replaced.
        std::string name = tested.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

}  // namespace
