#pragma once

#include <windows.h>

#include <string>

// The plain message dialog: the text exactly as given under the application title, no icon,
// one "OK", owned by the active window (else `applicationWindow`), centred on the work area of
// that window's monitor, modal for the program. The system's task dialog when it can be shown
// themed, else our own message form. Returns once dismissed, with the active window and the
// focus given back.
void ShowPlainMessage(HINSTANCE instance, HWND applicationWindow, const std::wstring& title,
                      const std::wstring& text);
