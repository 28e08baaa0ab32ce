#include "win32/window/visual_styles_query.hpp"

#include <windows.h>
#include <commctrl.h>
#include <shlwapi.h>
#include <uxtheme.h>

#include <algorithm>

namespace {

// The version the loaded common controls library reports.
int ReportedMajor()
{
    HMODULE library = GetModuleHandleW(L"comctl32.dll");
    if (!library)
        return 0;
    const auto getVersion = reinterpret_cast<DLLGETVERSIONPROC>(
        reinterpret_cast<void (*)()>(GetProcAddress(library, "DllGetVersion")));
    DLLVERSIONINFO version{};
    version.cbSize = sizeof version;
    if (!getVersion || FAILED(getVersion(&version)))
        return 0;
    return static_cast<int>(version.dwMajorVersion);
}

// Only the push buttons of common controls 6 know BCM_GETIDEALSIZE. Asking them tells the
// version in use also where the library misreports it: Wine's version 6 reports 5.81.
bool ButtonsOfVersion6()
{
    HWND button = CreateWindowExW(0, L"BUTTON", L"", BS_PUSHBUTTON, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    if (!button)
        return false;
    SIZE ideal{};
    const bool answered = SendMessageW(button, BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&ideal)) != 0;
    DestroyWindow(button);
    return answered;
}

int CommonControlsMajor()
{
    const int reported = ReportedMajor();
    return ButtonsOfVersion6() ? std::max(reported, 6) : reported;
}

}  // namespace

rules::VisualStylesState QueryVisualStyles()
{
    return {IsThemeActive() != FALSE, IsAppThemed() != FALSE, CommonControlsMajor()};
}
