/*
 * Runs the thread's message loop with the exception handling inside it, so one message's failure
 * does not end the loop.
 */
#include "win32/shell/event_loop.hpp"

#include <system_error>

int RunEventLoop(const std::function<bool(MSG&)>& preTranslate,
                 const std::function<void(std::exception_ptr)>& handleException)
{
    MSG message{};
    for (;;) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0)
            return static_cast<int>(message.wParam);
        try {
            // GetMessageW has three outcomes despite its BOOL; -1 is thrown here to share the
            // handler below.
            if (got == -1)
                throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), "GetMessageW");
            if (!preTranslate(message)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        } catch (...) {
            handleException(std::current_exception());
        }
    }
}
