// Starts each program in turn, alternating which goes first from round to round, and for each
// start measures the wall time from CreateProcess to its first visible top-level window; then
// closes that window as the close box would and waits for the program to end. One line per start:
//   NAME MILLISECONDS EXIT_CODE
// Usage: startup_rounds.exe ROUNDS NAME=PROGRAM.exe NAME=PROGRAM.exe ...
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

struct Program {
    std::wstring name;
    std::wstring path;
};

// Returns null while the process has no visible top-level window, so the caller can poll with it.
HWND VisibleWindowOf(DWORD processId)
{
    struct Search {
        DWORD processId;
        HWND found;
    } search{processId, nullptr};
    // The lambda must capture nothing to convert to the plain callback pointer, so the search
    // state travels through the LPARAM.
    EnumWindows(
        [](HWND window, LPARAM context) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(context);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner != s.processId || !IsWindowVisible(window))
                return TRUE;
            s.found = window;
            // FALSE ends the enumeration at the first match; TRUE above moves on to the next
            // window.
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

bool TimeOneStart(const Program& program)
{
    STARTUPINFOW start{};
    start.cb = sizeof start;
    PROCESS_INFORMATION process{};
    // The quotes keep a path with spaces as one argument. CreateProcessW may write into this
    // buffer, so it has to be a modifiable string.
    std::wstring commandLine = L"\"" + program.path + L"\"";
    LARGE_INTEGER frequency, begin, shown;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&begin);
    if (!CreateProcessW(program.path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &start, &process)) {
        std::fwprintf(stderr, L"cannot start %ls\n", program.path.c_str());
        return false;
    }
    HWND window = nullptr;
    while (!(window = VisibleWindowOf(process.dwProcessId))) {
        // Serves as both the pause of about 1 ms between polls and the check for a program that
        // ends without showing a window, which leaves window null.
        if (WaitForSingleObject(process.hProcess, 1) == WAIT_OBJECT_0)
            break;
    }
    // Read before the close request, so the program's shutdown is not part of the time.
    QueryPerformanceCounter(&shown);
    if (window)
        PostMessageW(window, WM_CLOSE, 0, 0);
    const bool ended = WaitForSingleObject(process.hProcess, 30000) == WAIT_OBJECT_0;
    DWORD exitCode = 0;
    // Read before TerminateProcess, so a program still running after 30 seconds is reported with
    // STILL_ACTIVE (259) and not with 255.
    GetExitCodeProcess(process.hProcess, &exitCode);
    if (!ended)
        TerminateProcess(process.hProcess, 255);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    const double milliseconds =
        static_cast<double>(shown.QuadPart - begin.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
    std::wprintf(L"%ls %.2f %lu\n", program.name.c_str(), milliseconds, exitCode);
    std::fflush(stdout);
    // A start counts only if a window appeared, the program ended by itself and its exit code was
    // 0. The result line is printed either way.
    return window && ended && exitCode == 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc < 3) {
        std::fwprintf(stderr, L"usage: startup_rounds.exe ROUNDS NAME=PROGRAM.exe ...\n");
        return 2;
    }
    const int rounds = _wtoi(argv[1]);
    std::vector<Program> programs;
    for (int i = 2; i < argc; ++i) {
        const std::wstring argument = argv[i];
        // Splits at the first equals sign, so the path may contain further ones but the name
        // cannot.
        const auto equals = argument.find(L'=');
        if (equals == std::wstring::npos)
            return 2;
        programs.push_back({argument.substr(0, equals), argument.substr(equals + 1)});
    }
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t i = 0; i < programs.size(); ++i) {
            // Odd rounds run the list backwards: three programs go 0, 1, 2 in round 0 and 2, 1, 0
            // in round 1.
            const std::size_t turn = round % 2 ? programs.size() - 1 - i : i;
            // The first failed start ends the whole run; lines already printed stay valid.
            if (!TimeOneStart(programs[turn]))
                return 1;
        }
    }
    return 0;
}
