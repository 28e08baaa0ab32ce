#pragma once

#include <windows.h>

#include <string>

// The full path of a loaded module's file, however long; throws std::system_error when the
// system cannot say.
std::wstring ModuleFileName(HMODULE module);
