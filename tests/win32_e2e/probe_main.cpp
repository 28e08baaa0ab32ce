// Reads a running calculator for a test that drives it from outside Wine, where only the X
// server's view is at hand:
//   harnvel_probe.exe focus        the control with the keyboard focus and, for a field, its
//                                  selection: "edt1 0 1"; "window" or "none" when no control has it
//   harnvel_probe.exe text NAME    the text of the field or button NAME
// Exits with 1 when no calculator window runs.
#include <windows.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "layout/layout_table.hpp"
#include "process_windows.hpp"
#include "window_places.hpp"

namespace {

// The field or button of the layout that `control` is, found at its place.
std::string NameOf(HWND window, HWND control)
{
    const e2e::WindowPlaces places(window, e2e::MeasuredLayoutScale());
    for (const layout::Control& candidate : layout::Controls)
        if ((candidate.kind == layout::Kind::Field || candidate.kind == layout::Kind::Button) &&
            WindowFromPoint(places.ScreenCentre(candidate.name)) == control)
            return std::string(candidate.name);
    return "unknown";
}

int PrintFocus(HWND window)
{
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread) || !thread.hwndFocus) {
        std::printf("none\n");
        return 0;
    }
    if (thread.hwndFocus == window) {
        std::printf("window\n");
        return 0;
    }
    const std::string name = NameOf(window, thread.hwndFocus);
    if (e2e::ClassOf(thread.hwndFocus) == L"Edit") {
        const auto selection = static_cast<DWORD>(SendMessageW(thread.hwndFocus, EM_GETSEL, 0, 0));
        std::printf("%s %u %u\n", name.c_str(), LOWORD(selection), HIWORD(selection));
    } else {
        std::printf("%s\n", name.c_str());
    }
    return 0;
}

int PrintText(HWND window, std::string_view name)
{
    const e2e::WindowPlaces places(window, e2e::MeasuredLayoutScale());
    const std::wstring text = e2e::ControlText(WindowFromPoint(places.ScreenCentre(name)));
    std::printf("%ls\n", text.c_str());
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    const std::wstring command = argc >= 2 ? argv[1] : L"";
    if (!(argc == 2 && command == L"focus") && !(argc == 3 && command == L"text")) {
        std::fprintf(stderr, "usage: harnvel_probe.exe focus | text NAME\n");
        return 2;
    }
    const auto& caption = layout::Window.caption;
    HWND window = FindWindowW(L"TForm1", std::wstring(caption.begin(), caption.end()).c_str());
    if (!window) {
        std::fprintf(stderr, "no calculator window\n");
        return 1;
    }
    if (command == L"focus")
        return PrintFocus(window);
    const std::wstring wideName = argv[2];
    return PrintText(window, std::string(wideName.begin(), wideName.end()));
}
