#pragma once

#include <string>
#include <string_view>

namespace rules {

// UTF-8 to UTF-16; a malformed sequence becomes U+FFFD, so any message can be shown.
std::u16string FromUtf8(std::string_view text);

// One code point as UTF-8; a surrogate or a value past U+10FFFF becomes U+FFFD.
std::string ToUtf8(char32_t code);

// UTF-16 to UTF-8; a surrogate without its other half becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);

// Whether every surrogate in the text stands in a pair, so that the text is characters only.
bool IsWellFormed(std::u16string_view text);

}  // namespace rules
