#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace e2e {

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

// The whole display as a screenshot shows it; screen coordinates are pixel coordinates.
struct ScreenPixels {
    int width = 0;
    int height = 0;
    std::vector<Rgb> rows;  // top row first
    Rgb At(int x, int y) const;
};

// Screenshots of the display, kept as test artefacts. A program under Wine cannot read what
// other programs' windows show, so the runner that started the display takes them: the driver
// asks by leaving NAME.wanted in the artefact folder, the runner answers with NAME.bmp (and
// converts it to NAME.png when the run ends).
class Screenshots {
public:
    explicit Screenshots(std::filesystem::path folder) : folder_(std::move(folder)) {}
    ScreenPixels Take(const std::string& name) const;

private:
    std::filesystem::path folder_;
};

}  // namespace e2e
