#pragma once

// How long a Qt test waits for a state it checks (a window shown or active, the focus on a
// control, a process ended) before it fails: generous, so that a busy machine gives the same
// answer as a quiet one. Every wait of these tests waits on a state, never for a time.
inline constexpr int kDeadlineMs = 60'000;
