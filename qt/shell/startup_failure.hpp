#pragma once

#include <QtGlobal>
#include <exception>

// The last-resort box for a failure before the event loop runs: titled "Application Error",
// error icon, no owner. Returns once it is dismissed.
void ShowStartupFailure(std::exception_ptr error, quintptr codeAddress);
