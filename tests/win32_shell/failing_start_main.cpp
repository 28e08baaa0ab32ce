// Harnvel's real start-up with a window that cannot be created, for the exit-code test: the
// program carries no way to fail on purpose, so this test-only program gives the failing window.
#include <windows.h>

#include <memory>

#include "calc/errors.hpp"
#include "win32/shell/run_harnvel.hpp"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand)
{
    return RunHarnvel(instance, showCommand, [](HINSTANCE, FormServices) -> std::unique_ptr<TForm1> {
        throw calc::EConvertError::NotAFloat(u"abc");
    });
}
