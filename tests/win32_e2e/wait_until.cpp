/*
 * Polls a condition, pausing ten milliseconds between tries, and asks it one last time once the
 * deadline has passed.
 */
#include "wait_until.hpp"

#include <chrono>
#include <thread>

namespace e2e {

bool WaitUntil(const std::function<bool()>& probe)
{
    const auto deadline = std::chrono::steady_clock::now() + kDeadline;
    while (!probe()) {
        if (std::chrono::steady_clock::now() > deadline)
            return probe();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

}  // namespace e2e
