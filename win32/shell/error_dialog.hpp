#pragma once

#include <windows.h>

#include <exception>
#include <string>

// The application error dialog: the system message box with the error's message (ending by the
// full-stop rule), the stop icon and the system's OK, owned by the active window (else
// `applicationWindow`) and modal for the program. Returns once dismissed, with the active
// window and the focus given back.
void ShowException(const std::wstring& title, HWND applicationWindow, std::exception_ptr error);
