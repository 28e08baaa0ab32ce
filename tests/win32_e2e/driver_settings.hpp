#pragma once

#include <filesystem>
#include <string>

namespace e2e {

// What the runner tells the driver on its command line.
struct DriverSettings {
    std::wstring harnvel;               // the Harnvel.exe under test
    std::filesystem::path artefacts;    // where screenshots and copies go
    std::wstring failingStart;          // a build of the program whose start-up fails
};

const DriverSettings& Settings();

}  // namespace e2e
