#pragma once

#include <string>
#include <string_view>

namespace rules {

// UTF-8 to UTF-16; a malformed sequence becomes U+FFFD, so any message can be shown.
std::u16string FromUtf8(std::string_view text);

}  // namespace rules
