#pragma once

#include <string>

// The Windows paths of the built programs (CMake gives the host paths; Wine's drive Z: is the
// host's root).
std::wstring HarnvelPath();
std::wstring FailingStartPath();
