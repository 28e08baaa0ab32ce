#pragma once

#include <windows.h>

#include <initializer_list>
#include <string_view>

namespace e2e {

// What a user does with the keyboard and the mouse, as system input (SendInput): it reaches
// whichever window has the focus, through the same paths as real keystrokes and clicks.

// Types each character by its key on the keyboard layout (Shift when the layout needs it), or,
// for a character the layout has no key for, as a Unicode keystroke.
void TypeText(std::wstring_view text);

// Presses the keys in order and releases them in reverse: {VK_CONTROL, 'V'} is Ctrl+V.
void PressKeys(std::initializer_list<WORD> keys);

// Moves the pointer to `screen` and clicks the left button there.
void ClickAt(POINT screen);

// Puts `text` on the clipboard, as a copy from another program would.
void PutOnClipboard(std::wstring_view text);

}  // namespace e2e
