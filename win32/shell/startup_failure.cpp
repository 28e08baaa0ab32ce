/*
 * Composes the last-resort text from the exception, the program's file name and a code address,
 * and shows it with a plain message box, which needs no window or application object of the
 * program.
 */
#include "win32/shell/startup_failure.hpp"

#include <windows.h>

#include <string>

#include "rules/application_title.hpp"
#include "rules/startup_failure_text.hpp"
#include "win32/shell/module_path.hpp"
#include "win32/wide.hpp"

namespace {

std::u16string ModuleName()
{
    try {
        // A null module stands for the executable of the process.
        return std::u16string(rules::FileName(FromWide(ModuleFileName(nullptr)), u'\\'));
    } catch (...) {
        // The box must still say what failed when the system cannot name the file.
        return {};
    }
}

}  // namespace

void ShowStartupFailure(std::exception_ptr error, std::uintptr_t codeAddress)
{
    const std::wstring text =
        ToWide(rules::StartupFailureText(rules::DescribeError(error), ModuleName(), codeAddress));
    const std::wstring title = ToWide(rules::StartupFailureTitle);
    MessageBoxW(nullptr, text.c_str(), title.c_str(), MB_OK | MB_ICONERROR | MB_TASKMODAL);
}
