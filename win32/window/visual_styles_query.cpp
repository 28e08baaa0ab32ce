#include "win32/window/visual_styles_query.hpp"

#include <windows.h>
#include <shlwapi.h>
#include <uxtheme.h>

namespace {

// The common controls the program has loaded: version 6 when the manifest asks for it.
int CommonControlsMajor()
{
    HMODULE library = GetModuleHandleW(L"comctl32.dll");
    if (!library)
        return 0;
    const auto getVersion = reinterpret_cast<DLLGETVERSIONPROC>(
        reinterpret_cast<void (*)()>(GetProcAddress(library, "DllGetVersion")));
    if (!getVersion)
        return 0;
    DLLVERSIONINFO version{};
    version.cbSize = sizeof version;
    if (FAILED(getVersion(&version)))
        return 0;
    return static_cast<int>(version.dwMajorVersion);
}

}  // namespace

rules::VisualStylesState QueryVisualStyles()
{
    return {IsThemeActive() != FALSE, IsAppThemed() != FALSE, CommonControlsMajor()};
}
