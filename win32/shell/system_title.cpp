/*
 * Derives an application title from a path by handing the shared title rule the system's
 * lower-casing as a function, converting between the two string types on the way in and out.
 */
#include "win32/shell/system_title.hpp"

#include <windows.h>

#include "rules/application_title.hpp"
#include "win32/wide.hpp"

namespace {

std::u16string SystemLowerCase(std::u16string_view text)
{
    std::wstring wide = ToWide(text);
    // Changes the buffer in place; the length is passed, so no terminator is relied on.
    CharLowerBuffW(wide.data(), static_cast<DWORD>(wide.size()));
    return FromWide(wide);
}

}  // namespace

std::wstring SystemApplicationTitle(std::wstring_view path)
{
    return ToWide(rules::ApplicationTitle(FromWide(path), u'\\', SystemLowerCase));
}
