// The event loop: what it hands to the window first, what it dispatches, a failure in the
// loop itself, and the quit request's exit code.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "rules/error_description.hpp"
#include "win32/shell/event_loop.hpp"

namespace {

// A window that records the messages dispatched to it.
class RecordingWindow {
public:
    // A second instance in the same process finds the class already registered; that call fails,
    // and the window is made from the earlier registration, which has the same procedure.
    RecordingWindow()
    {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = Procedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"EventLoopTestRecorder";
        RegisterClassW(&windowClass);
        handle_ = CreateWindowExW(0, windowClass.lpszClassName, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                  windowClass.hInstance, nullptr);
        // The window keeps the address of `received_`, so the object must stay where it is; this
        // is why copying is deleted.
        SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&received_));
    }
    // Runs before the members are destroyed, so messages sent during destruction still find a live
    // vector.
    ~RecordingWindow() { DestroyWindow(handle_); }
    RecordingWindow(const RecordingWindow&) = delete;
    RecordingWindow& operator=(const RecordingWindow&) = delete;

    HWND Handle() const { return handle_; }
    const std::vector<UINT>& Received() const { return received_; }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        // Leaves out the system's own messages, which would make the recorded list unpredictable.
        // The pointer is still null for messages sent during creation.
        if (message >= WM_APP) {
            if (auto* received = reinterpret_cast<std::vector<UINT>*>(GetWindowLongPtrW(window, GWLP_USERDATA)))
                received->push_back(message);
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    HWND handle_;
    std::vector<UINT> received_;
};

TEST(EventLoop, AFailureInTheLoopIsReportedAndTheLoopCarriesOn)
{
    const RecordingWindow window;
    PostMessageW(window.Handle(), WM_APP, 0, 0);
    PostMessageW(window.Handle(), WM_APP + 1, 0, 0);
    PostMessageW(window.Handle(), WM_APP + 2, 0, 0);
    // The quit request is delivered only once the posted messages are used up, so all three are
    // handled first. The middle one throws before its dispatch, gets reported and is lost to the
    // window, while the third still arrives.
    PostQuitMessage(0);

    std::vector<std::u16string> reported;
    const int exitCode = RunEventLoop(
        [](MSG& message) {
            if (message.message == WM_APP + 1)
                throw std::runtime_error("pre-translation failed");
            return false;
        },
        [&reported](std::exception_ptr error) { reported.push_back(rules::DescribeError(error).message); });

    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(reported, std::vector<std::u16string>{u"pre-translation failed"});
    EXPECT_EQ(window.Received(), (std::vector<UINT>{WM_APP, WM_APP + 2}));
}

TEST(EventLoop, AConsumedMessageIsNotDispatched)
{
    const RecordingWindow window;
    PostMessageW(window.Handle(), WM_APP, 0, 0);
    PostMessageW(window.Handle(), WM_APP + 1, 0, 0);
    PostQuitMessage(0);

    std::vector<UINT> seen;
    RunEventLoop(
        [&seen](MSG& message) {
            if (message.message >= WM_APP)
                seen.push_back(message.message);
            // True means consumed. The callback therefore sees both messages, but only the second,
            // answered with false, reaches the window.
            return message.message == WM_APP;
        },
        [](std::exception_ptr) { ADD_FAILURE(); });

    EXPECT_EQ(seen, (std::vector<UINT>{WM_APP, WM_APP + 1}));
    EXPECT_EQ(window.Received(), std::vector<UINT>{WM_APP + 1});
}

TEST(EventLoop, EndsWithTheQuitRequestsCode)
{
    // A code other than zero shows that the result comes from the request and is not just a
    // default.
    PostQuitMessage(3);
    EXPECT_EQ(RunEventLoop([](MSG&) { return false; }, [](std::exception_ptr) {}), 3);
}

}  // namespace
