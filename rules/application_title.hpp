#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace rules {

// The system's own lower-casing of a text.
using LowerCase = std::function<std::u16string(std::u16string_view)>;

// The title of both dialogs: the executable's file name (after the last `separator`) up to
// its first full stop, every character after the first lower-cased. The window caption
// never uses it.
std::u16string ApplicationTitle(std::u16string_view executablePath, char16_t separator,
                                const LowerCase& toLower);

}  // namespace rules
