#pragma once

#include <windows.h>

#include <exception>
#include <functional>

// Takes and dispatches one message at a time, sleeping while none is pending, until the quit
// request, and returns its exit code. `preTranslate` sees each message first and may consume
// it; a failure in the loop itself goes to `handleException` and the loop carries on.
int RunEventLoop(const std::function<bool(MSG&)>& preTranslate,
                 const std::function<void(std::exception_ptr)>& handleException);
