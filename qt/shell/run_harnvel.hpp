#pragma once

#include <functional>
#include <memory>

#include "commands/form_services.hpp"
#include "qt/window/tform1.hpp"

// The calculator window, for as long as the event loop runs.
extern TForm1* Form1;

using FormFactory = std::function<std::unique_ptr<TForm1>(FormServices)>;

// Start-up, event loop and shutdown. Returns the exit code: 0 once the window is closed,
// 1 when start-up fails before the loop runs (after the last-resort box).
int RunHarnvel(char* programName, const FormFactory& createForm);
