#pragma once

#include <windows.h>

#include <functional>
#include <future>
#include <string>
#include <vector>

// A dialog as a user sees it, read while it is open.
struct DialogView {
    struct Control {
        HWND window;
        std::wstring className;
        std::wstring text;
        int id;
        LONG_PTR style;
        RECT box;  // in the dialog's client coordinates
        LOGFONTW font;
    };
    HWND handle = nullptr;
    std::wstring title;
    LONG_PTR style = 0;
    LONG_PTR exStyle = 0;
    RECT outer{};
    RECT client{};
    HWND owner = nullptr;
    std::vector<HWND> enabledOthers;  // the thread's other shown top-level windows still enabled
    HWND focus = nullptr;
    HMODULE procedureModule = nullptr;  // where the dialog's procedure lives
    std::vector<Control> controls;

    std::vector<const Control*> Buttons() const;
    // The shown texts of the static controls that are not pictures.
    std::vector<std::wstring> Texts() const;
    bool HasIcon() const;
};

// Reads an open dialog of `thread`, which may belong to another process.
DialogView ReadDialog(HWND dialog, DWORD thread);

// Waits on another thread for a dialog of `thread` to open, reads it, then posts `key` to its
// focused control as a user's key press would come. The future holds the view, or an empty
// one when no dialog opened within the deadline.
std::future<DialogView> WatchForDialog(DWORD thread, WPARAM key);
