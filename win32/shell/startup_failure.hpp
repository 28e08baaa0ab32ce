#pragma once

#include <cstdint>
#include <exception>

// The last-resort box for a failure before the event loop runs: titled "Application Error",
// the stop icon, no owner, modal for the thread; what failed, where, and its message. Returns
// once dismissed.
void ShowStartupFailure(std::exception_ptr error, std::uintptr_t codeAddress);
