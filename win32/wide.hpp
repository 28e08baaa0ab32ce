#pragma once

#include <string>
#include <string_view>

// On Windows a wchar_t is one UTF-16 code unit, so texts pass between the shared code's
// std::u16string and the system's wide strings unit by unit.
static_assert(sizeof(wchar_t) == sizeof(char16_t));

inline std::wstring ToWide(std::u16string_view text)
{
    return std::wstring(text.begin(), text.end());
}

inline std::u16string FromWide(std::wstring_view text)
{
    return std::u16string(text.begin(), text.end());
}
