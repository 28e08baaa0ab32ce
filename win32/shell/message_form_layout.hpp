#pragma once

#include "rules/geometry.hpp"

// What the message form's layout starts from, in pixels: the wrapped text's size and the
// message font's dialog base units (average character width, character height).
struct MessageFormMeasures {
    int textWidth;
    int textHeight;
    int baseUnitX;
    int baseUnitY;
};

// Where the text and the button go in the form's client area, and that area's size.
struct MessageFormLayout {
    rules::Box text;
    rules::Box button;
    int clientWidth;
    int clientHeight;
    friend constexpr bool operator==(const MessageFormLayout&, const MessageFormLayout&) = default;
};

// The text at the top left inside the margins, "OK" centred below it; the form is as wide as
// the wider of the two.
MessageFormLayout LayOutMessageForm(const MessageFormMeasures& measures);
