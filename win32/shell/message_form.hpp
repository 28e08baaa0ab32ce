#pragma once

#include <windows.h>

#include <string>

// Our own form of the plain message dialog, for when the system's task dialog cannot be shown
// themed: a fixed dialog frame with a close box and no icon, the text in the system's message
// font wrapped to at most half the screen's width, "OK" centred below as both the default and
// the cancel button, centred on the work area of the owner's monitor, modal. Returns once
// dismissed; a failure inside it is thrown from here.
void ShowMessageForm(HINSTANCE instance, HWND owner, const std::wstring& title, const std::wstring& text);
