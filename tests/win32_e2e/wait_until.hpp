#pragma once

#include <chrono>
#include <functional>

namespace e2e {

// Asks `probe` again every few milliseconds until it says yes or `limit` has passed; the
// answer of the last try. The calculator answers the driver's input asynchronously.
bool WaitUntil(const std::function<bool()>& probe,
               std::chrono::milliseconds limit = std::chrono::seconds(10));

}  // namespace e2e
