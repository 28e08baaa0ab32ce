#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>

using TaskDialogIndirectFunction = HRESULT(WINAPI*)(const TASKDIALOGCONFIG*, int*, int*, BOOL*);

// The task dialog entry of the common controls the program uses (version 6, as the manifest
// asks), or null where that library has none.
TaskDialogIndirectFunction FindTaskDialog();

// The message as the task dialog's content, no main instruction, no common buttons, one
// custom default button "OK", cancelling allowed, centred on the work area of the owner's
// monitor. Returns once dismissed; a failure inside it is thrown from here.
void ShowTaskDialogMessage(TaskDialogIndirectFunction taskDialog, HINSTANCE instance, HWND owner,
                           const std::wstring& title, const std::wstring& text);
