#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace e2e {

// One run of a program as a launcher starts it: no command line, the start state in
// `showCommand`. A run still going when this object ends is terminated.
class ProgramRun {
public:
    explicit ProgramRun(const std::wstring& executable, int showCommand = SW_SHOWNORMAL);
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    DWORD Id() const { return process_.dwProcessId; }
    // The first visible top-level window of the run whose caption is `caption`; nullptr when
    // none shows within the wait.
    HWND WaitForWindow(const std::wstring& caption) const;
    // The exit code, once the run has ended within the wait.
    std::optional<DWORD> WaitForExit() const;

private:
    PROCESS_INFORMATION process_{};
};

}  // namespace e2e
