/*
 * Starts a program, follows it through its process handle and ends it if it is still running at
 * destruction. The constructor fills process_ or throws, and the waits then rely on that id and
 * handle, each bounded by kDeadline.
 */
#include "program_run.hpp"

#include <stdexcept>

#include "process_windows.hpp"
#include "wait_until.hpp"

namespace e2e {

ProgramRun::ProgramRun(const std::wstring& executable, int showCommand)
{
    STARTUPINFOW start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESHOWWINDOW;
    start.wShowWindow = static_cast<WORD>(showCommand);
    // CreateProcessW may write to this buffer, so it needs a string of its own; the quotes keep a
    // path with spaces together.
    std::wstring commandLine = L"\"" + executable + L"\"";
    if (!CreateProcessW(executable.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &start, &process_))
        throw std::runtime_error("cannot start the program, error " + std::to_string(GetLastError()));
}

ProgramRun::~ProgramRun()
{
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(process_.hProcess, 255);
        // TerminateProcess only begins the end, so this waits until the process is really gone.
        WaitForSingleObject(process_.hProcess, static_cast<DWORD>(kDeadline.count()));
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

HWND ProgramRun::WaitForWindow(const std::wstring& caption) const
{
    HWND found = nullptr;
    WaitUntil([&] {
        for (HWND window : VisibleWindowsOf(Id()))
            if (CaptionOf(window) == caption)
                found = window;
        return found != nullptr;
    });
    return found;
}

std::optional<DWORD> ProgramRun::WaitForExit() const
{
    if (WaitForSingleObject(process_.hProcess, static_cast<DWORD>(kDeadline.count())) != WAIT_OBJECT_0)
        return std::nullopt;
    DWORD code = 0;
    GetExitCodeProcess(process_.hProcess, &code);
    return code;
}

}  // namespace e2e
