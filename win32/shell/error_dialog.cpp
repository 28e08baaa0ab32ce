#include "win32/shell/error_dialog.hpp"

#include "rules/error_description.hpp"
#include "rules/full_stop.hpp"
#include "win32/shell/focus_return.hpp"
#include "win32/shell/program_modality.hpp"
#include "win32/wide.hpp"

void ShowException(const std::wstring& title, HWND applicationWindow, std::exception_ptr error)
{
    // A drag or a pressed button in progress must not outlive the failure.
    ReleaseCapture();

    const std::wstring text = ToWide(rules::WithFullStop(rules::DescribeError(error).message));
    const FocusReturn focusReturn;
    const HWND owner = DialogOwner(applicationWindow);
    const ProgramModality modality(owner);
    MessageBoxW(owner, text.c_str(), title.c_str(), MB_OK | MB_ICONERROR);
}
