#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace rules {

// The system's own lower-casing of a text.
using LowerCase = std::function<std::u16string(std::u16string_view)>;

// What follows the last `separator` of a path: the file's own name.
std::u16string_view FileName(std::u16string_view path, char16_t separator);

// The title of both dialogs: the executable's file name (after the last `separator`) up to
// its first full stop, every character after the first lower-cased. The window caption
// never uses it.
std::u16string ApplicationTitle(std::u16string_view executablePath, char16_t separator,
                                const LowerCase& toLower);

}  // namespace rules
