// Waits for a visible top-level window with the given caption, whichever program shows it, and
// closes it as its close box would. Lets the benchmark time a program started from the shell.
// Usage: close_window.exe CAPTION
#include <windows.h>

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2)
        return 2;
    for (int tries = 0; tries < 30000; ++tries) {
        HWND window = FindWindowW(nullptr, argv[1]);
        if (window && IsWindowVisible(window)) {
            PostMessageW(window, WM_CLOSE, 0, 0);
            return 0;
        }
        Sleep(1);
    }
    return 1;
}
