#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "rules/error_description.hpp"

namespace rules {

// The two lines of the last-resort box for a failure before the event loop runs: what
// failed, in which module and at which code address, then the message ending in one full stop.
std::u16string StartupFailureText(const ErrorDescription& error, std::u16string_view moduleName,
                                  std::uintptr_t codeAddress);

// The last-resort box's title.
inline constexpr std::u16string_view StartupFailureTitle = u"Application Error";

}  // namespace rules
