#include "win32/shell/message_form_layout.hpp"

#include <algorithm>

#include "rules/layout_scaling.hpp"

namespace {

// Sizes in dialog units, as the system's own message boxes use them: four horizontal units to
// an average character width, eight vertical units to a character height.
constexpr int marginUnits = 8;
constexpr int buttonWidthUnits = 50;
constexpr int buttonHeightUnits = 14;

}  // namespace

MessageFormLayout LayOutMessageForm(const MessageFormMeasures& m)
{
    const int marginX = rules::MulDiv(marginUnits, m.baseUnitX, 4);
    const int marginY = rules::MulDiv(marginUnits, m.baseUnitY, 8);
    const int buttonWidth = rules::MulDiv(buttonWidthUnits, m.baseUnitX, 4);
    const int buttonHeight = rules::MulDiv(buttonHeightUnits, m.baseUnitY, 8);

    MessageFormLayout layout{};
    layout.clientWidth = std::max(m.textWidth, buttonWidth) + 2 * marginX;
    layout.text = {marginX, marginY, m.textWidth, m.textHeight};
    layout.button = {(layout.clientWidth - buttonWidth) / 2, marginY + m.textHeight + marginY, buttonWidth,
                     buttonHeight};
    layout.clientHeight = layout.button.top + buttonHeight + marginY;
    return layout;
}
