#pragma once

#include <string>
#include <string_view>

namespace rules {

// The error dialog's rule: a full stop is added when the last UTF-16 code unit lies above
// U+002E, so texts ending in punctuation, spaces or line breaks stay as they are.
std::u16string WithFullStop(std::u16string_view text);

// The start-up failure box's rule: a full stop is added unless the text already ends in one.
std::u16string EndingInFullStop(std::u16string_view text);

}  // namespace rules
