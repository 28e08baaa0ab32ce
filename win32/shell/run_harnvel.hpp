#pragma once

#include <windows.h>

#include <functional>
#include <memory>

#include "commands/form_services.hpp"
#include "win32/window/tform1.hpp"

using FormFactory = std::function<std::unique_ptr<TForm1>(HINSTANCE, FormServices)>;

// Start-up, event loop and shutdown. `showCommand` is the start state the launcher asked for.
// Returns the exit code: 0 once the window is closed, 1 when start-up fails before the loop
// runs (after the last-resort box).
int RunHarnvel(HINSTANCE instance, int showCommand, const FormFactory& createForm);
