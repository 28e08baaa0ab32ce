/*
 * Supplies the factory that builds TForm1 and returns RunHarnvel's exit code.
 */
#include "qt/shell/run_harnvel.hpp"

#include <memory>
#include <utility>

int main(int, char** argv)
{
    return RunHarnvel(argv[0], [](FormServices services) { return std::make_unique<TForm1>(std::move(services)); });
}
