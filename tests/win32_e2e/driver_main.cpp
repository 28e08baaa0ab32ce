// The end-to-end driver: GoogleTest cases that use the real Harnvel.exe as a user would.
#include <objbase.h>

#include <cstdio>

#include <gtest/gtest.h>

#include "driver_settings.hpp"

namespace e2e {
namespace {
DriverSettings settings;
}

const DriverSettings& Settings()
{
    return settings;
}

}  // namespace e2e

int wmain(int argc, wchar_t** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: harnvel_e2e.exe [GoogleTest options] HARNVEL_EXE ARTEFACT_DIR FAILING_START_EXE\n");
        return 2;
    }
    e2e::settings = {argv[1], argv[2], argv[3]};
    if (FAILED(CoInitialize(nullptr)))
        return 2;
    return RUN_ALL_TESTS();
}
