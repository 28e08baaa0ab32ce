// The real programs as processes: the window's place on the taskbar, the exit code 0 after
// closing, and the last-resort box and exit code 1 after a failed start-up.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "dialog_watch.hpp"
#include "program_paths.hpp"
#include "tests/win32_deadline.hpp"

namespace {

constexpr wchar_t caption[] = L"Harnvel v3 - Pellum : Ostrin";

// Holds one started process and its two handles from construction to destruction. A failed start
// does not throw: process_ stays zeroed and StartError() keeps the reason, so each test asserts
// Started() before it looks for windows or waits for the exit.
class Program {
public:
    explicit Program(const std::wstring& path)
    {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        // CreateProcessW may write into its command line, so it gets a buffer of its own. The
        // quotes keep a path with spaces together as one argument.
        std::wstring commandLine = L"\"" + path + L"\"";
        started_ = CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                  &startup, &process_) != FALSE;
        // Read at once, before another system call can replace the error.
        if (!started_)
            startError_ = GetLastError();
    }
    ~Program()
    {
        if (!started_)
            return;
        // A zero timeout only asks whether the process still runs. One left over from a failed
        // assertion is ended here, with a code unlike the 0 and 1 the tests expect.
        if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT)
            TerminateProcess(process_.hProcess, 99);
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }
    // A copy would close the same handles a second time.
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool Started() const { return started_; }
    // Why it did not start: CreateProcess's error.
    DWORD StartError() const { return startError_; }
    DWORD Id() const { return process_.dwProcessId; }

    // The process's top-level windows, shown or not.
    std::vector<HWND> Windows() const
    {
        // The callback has to be a plain function pointer and so cannot capture; the process id
        // and the list reach it through the LPARAM.
        struct Search {
            DWORD process;
            std::vector<HWND> found;
        } search{process_.dwProcessId, {}};
        EnumWindows([](HWND window, LPARAM lParam) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(lParam);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == s.process)
                s.found.push_back(window);
            // FALSE would end the enumeration at this window.
            return TRUE;
        }, reinterpret_cast<LPARAM>(&search));
        return search.found;
    }

    // The first shown top-level window whose class is `className` (any, when empty), waiting
    // up to the deadline for it.
    HWND WaitForWindow(const std::wstring& className) const
    {
        const auto deadline = std::chrono::steady_clock::now() + kDeadline;
        while (std::chrono::steady_clock::now() < deadline) {
            for (HWND window : Windows()) {
                // Starts out zeroed, so a window that vanishes after the enumeration leaves an
                // empty name.
                wchar_t name[64]{};
                GetClassNameW(window, name, 64);
                if (IsWindowVisible(window) && (className.empty() || className == name))
                    return window;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return nullptr;
    }

    // The exit code, or -1 when the process is still running at the deadline.
    long WaitForExit() const
    {
        // The wait takes milliseconds, so kDeadline has to count in them.
        if (WaitForSingleObject(process_.hProcess, static_cast<DWORD>(kDeadline.count())) != WAIT_OBJECT_0)
            return -1;
        DWORD code = 0;
        GetExitCodeProcess(process_.hProcess, &code);
        return static_cast<long>(code);
    }

private:
    PROCESS_INFORMATION process_{};
    bool started_ = false;
    DWORD startError_ = 0;
};

std::wstring TextOf(HWND window)
{
    wchar_t text[256]{};
    GetWindowTextW(window, text, 256);
    return text;
}

TEST(Harnvel, OneUnownedShownWindowCarriesTheTaskbarEntry)
{
    const Program harnvel(HarnvelPath());
    ASSERT_TRUE(harnvel.Started()) << "CreateProcess failed with error " << harnvel.StartError();
    HWND window = harnvel.WaitForWindow(L"");
    ASSERT_TRUE(window) << "no window shown";
    EXPECT_EQ(TextOf(window), caption);
    EXPECT_EQ(GetWindow(window, GW_OWNER), nullptr);
    // Windows gives a taskbar button to a shown window that has no owner and is no tool window.
    EXPECT_FALSE(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
    for (HWND other : harnvel.Windows()) {
        // Hidden helper windows are allowed; only a second shown one fails the test.
        if (other != window) {
            EXPECT_FALSE(IsWindowVisible(other)) << "a second shown window: " << testing::PrintToString(TextOf(other));
        }
    }
    // Posted, not sent, so the test does not block in the program's handler and its wait stays
    // bounded by the deadline.
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(harnvel.WaitForExit(), 0);
}

struct CloseCase {
    const char* name;
    UINT message;
    WPARAM wParam;
};

class HarnvelClosing : public testing::TestWithParam<CloseCase> {};

TEST_P(HarnvelClosing, AsksNothingAndEndsWithZero)
{
    const Program harnvel(HarnvelPath());
    ASSERT_TRUE(harnvel.Started()) << "CreateProcess failed with error " << harnvel.StartError();
    HWND window = harnvel.WaitForWindow(L"");
    ASSERT_TRUE(window);
    PostMessageW(window, GetParam().message, GetParam().wParam, 0);
    // A question on closing would keep the process running until the deadline, and the result
    // would be -1 instead of 0.
    EXPECT_EQ(harnvel.WaitForExit(), 0);
}

// Alt+F4 and the system menu's Close both arrive as SC_CLOSE, which default handling turns into
// WM_CLOSE. The names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Ways, HarnvelClosing, testing::Values(
    CloseCase{"CloseBox", WM_CLOSE, 0},
    CloseCase{"SystemMenuOrAltF4", WM_SYSCOMMAND, SC_CLOSE}),
    [](const testing::TestParamInfo<CloseCase>& tested) { return std::string(tested.param.name); });

TEST(FailedStartUp, LastResortBoxThenExitCodeOne)
{
    const Program failing(FailingStartPath());
    ASSERT_TRUE(failing.Started()) << "CreateProcess failed with error " << failing.StartError();
    // The system's window class for dialogs, message boxes included.
    HWND box = failing.WaitForWindow(L"#32770");
    ASSERT_TRUE(box) << "no box shown";
    const DialogView view = ReadDialog(box, GetWindowThreadProcessId(box, nullptr));
    EXPECT_EQ(view.title, L"Application Error");
    EXPECT_EQ(view.owner, nullptr);
    EXPECT_TRUE(view.HasIcon());
    // Asserted, not just expected: front() is called on both lists below and needs an element
    // there.
    ASSERT_EQ(view.Buttons().size(), 1u);
    ASSERT_EQ(view.Texts().size(), 1u);
    const std::wstring text = view.Texts().front();
    // The whole text has to match. The address may be any 16 upper-case hex digits, the line may
    // break with or without a carriage return, and 'abc' is the text the failing start-up throws
    // with.
    EXPECT_TRUE(std::regex_match(text, std::wregex(LR"(Exception EConvertError in module harnvel_failing_start\.exe at [0-9A-F]{16}\.\r?\n'abc' is not a valid floating point value\.)")))
        << testing::PrintToString(text);
    // The message a real click on OK sends to the dialog: the button's id in the low word, the
    // notification in the high word and the button's handle as lParam.
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(view.Buttons().front()->window));
    EXPECT_EQ(failing.WaitForExit(), 1);
}

}  // namespace
