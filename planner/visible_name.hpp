#pragma once

#include <cstddef>
#include <string_view>

namespace planner {

// Whether a text may stand as a name the player gives (a kept build's, an item's, a slot's):
// one to `longest` UTF-16 code units, as a field counts them, with at least one visible
// character (not only spaces and characters that show nothing), no control character and no
// bidirectional mark or control, so that no name can hide itself or turn a sentence around.
bool IsVisibleName(std::u16string_view text, std::size_t longest);

// Whether the text holds a control character: U+0000 to U+001F, U+007F to U+009F, U+2028 or
// U+2029.
bool HasControlCharacter(std::u16string_view text);

// The text without the spaces at either end.
std::u16string_view WithoutOuterSpaces(std::u16string_view text);

}  // namespace planner
