#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "planner/build_link.hpp"

namespace planner {

// What opening a link does: it fills the window with A and build B with B, and the window then
// calculates as a click on "계산" would; or it is refused whole and changes nothing. Either way
// the status says which.
struct LinkOpening {
    std::optional<LinkedBuilds> builds;  // none when refused
    std::u16string status;
};

// Opens a fragment without its "#"; an empty one is no link and opens nothing.
std::optional<LinkOpening> OpenLink(std::u16string_view fragment);

}  // namespace planner
