/*
 * Starts the program, handing RunHarnvel a factory that builds the main form from its services.
 */
#include <windows.h>

#include <memory>
#include <utility>

#include "win32/shell/run_harnvel.hpp"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand)
{
    return RunHarnvel(instance, showCommand, [](HINSTANCE formInstance, FormServices services) {
        return std::make_unique<TForm1>(formInstance, std::move(services));
    });
}
