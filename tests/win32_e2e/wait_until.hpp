#pragma once

#include <functional>

#include "tests/win32_deadline.hpp"

namespace e2e {

// Asks `probe` again every few milliseconds until it says yes or the deadline has passed; the
// answer of the last try. The calculator answers the driver's input asynchronously.
bool WaitUntil(const std::function<bool()>& probe);

}  // namespace e2e
