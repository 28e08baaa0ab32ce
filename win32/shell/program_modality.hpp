#pragma once

#include <windows.h>

#include <vector>

// While a dialog owned by `owner` is open, every other shown and enabled top-level window of
// this thread is disabled too, so that the dialog is modal for the whole program; the dialog
// itself disables and enables its owner. The windows are enabled again on destruction.
class ProgramModality {
public:
    explicit ProgramModality(HWND owner);
    ~ProgramModality();
    ProgramModality(const ProgramModality&) = delete;
    ProgramModality& operator=(const ProgramModality&) = delete;

private:
    std::vector<HWND> disabled_;
};

// The owner for a dialog of the program: the active window, else `fallback`.
HWND DialogOwner(HWND fallback);
