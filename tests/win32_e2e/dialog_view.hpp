#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace e2e {

// A dialog as the user sees it: its title, the texts it shows and its buttons.
struct DialogView {
    HWND window = nullptr;
    std::wstring title;
    std::vector<std::wstring> texts;  // its static texts, icons left out, in the dialog's order
    std::vector<HWND> buttons;
    std::vector<std::wstring> buttonCaptions;
};

// The first visible top-level window of the process other than `mainWindow`, once one shows;
// nullptr when none shows within the wait.
HWND WaitForDialog(DWORD processId, HWND mainWindow);

DialogView ReadDialog(HWND dialog);

}  // namespace e2e
