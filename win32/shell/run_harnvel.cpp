/*
 * Brings the program up in a fixed order, application object, common controls, form, and then
 * hands control to the event loop. A failure before the loop ends in the last-resort box and exit
 * code 1; the loop gets a callback that passes errors to the application instead.
 */
#include "win32/shell/run_harnvel.hpp"

#include <commctrl.h>

#include <cstdint>
#include <optional>
#include <system_error>
#include <utility>

#include "win32/shell/application.hpp"
#include "win32/shell/event_loop.hpp"
#include "win32/shell/startup_failure.hpp"

namespace {

// The place in the start-up code where the failure was met, for the last-resort box.
[[gnu::noinline]] std::uintptr_t CallerAddress()
{
    // Inlined, this would yield the return address of the enclosing function, not a place inside
    // it.
    return reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
}

void LoadStandardControls()
{
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_STANDARD_CLASSES;
    if (!InitCommonControlsEx(&controls))
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), "InitCommonControlsEx");
}

}  // namespace

int RunHarnvel(HINSTANCE instance, int showCommand, const FormFactory& createForm)
{
    // Both outlive the try block because the form's services and the loop's callbacks refer to
    // them. The form is declared last and so destroyed first, while the application its services
    // call still exists.
    std::optional<Application> application;
    std::unique_ptr<TForm1> form;
    try {
        application.emplace(instance);
        LoadStandardControls();
        FormServices services{
            [&application](std::u16string_view text) { application->ShowMessage(text); },
            [&application](std::exception_ptr error) { application->HandleException(error); },
        };
        form = createForm(instance, std::move(services));
        form->Show(showCommand);
    } catch (...) {
        ShowStartupFailure(std::current_exception(), CallerAddress());
        return 1;
    }
    return RunEventLoop([&form](MSG& message) { return form->PreTranslateMessage(message); },
                        [&application](std::exception_ptr error) { application->HandleException(error); });
}
