#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace e2e {

// The visible top-level windows of a process, in the system's z order.
std::vector<HWND> VisibleWindowsOf(DWORD processId);

std::wstring CaptionOf(HWND window);
std::wstring ClassOf(HWND window);

// The text of another process's control, asked for by WM_GETTEXT.
std::wstring ControlText(HWND control);

}  // namespace e2e
