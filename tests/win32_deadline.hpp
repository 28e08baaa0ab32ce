#pragma once

#include <chrono>

// How long a test of the Windows program waits for a state it checks (a window shown, a dialog
// open or gone, the focus on a control, a text written, a process ended) before it fails:
// generous, as Wine on a busy machine can take seconds where Windows takes milliseconds.
inline constexpr std::chrono::milliseconds kDeadline{60'000};
