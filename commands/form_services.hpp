#pragma once

#include <exception>
#include <functional>

#include "calc/field_texts.hpp"

// What the application shell lends the window, whatever its toolkit: its two dialogs.
struct FormServices {
    // Shows the plain message dialog and returns once it is dismissed.
    calc::MessageSink showMessage;
    // Shows the application error dialog for a failure that left a handler.
    std::function<void(std::exception_ptr)> handleException;
};
