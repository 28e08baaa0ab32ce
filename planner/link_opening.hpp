#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/format_settings.hpp"
#include "planner/build_link.hpp"
#include "planner/items.hpp"

namespace planner {

// What opening a link does: it fills the window with A and build B with B, a "v=2" link the
// player's items with its list too, and the window then calculates as a click on "계산" would;
// or it is refused whole and changes nothing. Either way the status says which.
struct LinkOpening {
    std::optional<LinkedBuilds> builds;  // none when refused
    std::optional<ItemList> items;       // the list of a "v=2" link
    std::u16string status;
};

// Opens a fragment without its "#"; an empty one is no link and opens nothing. A list's figures
// are read with the settings' separator.
std::optional<LinkOpening> OpenLink(std::u16string_view fragment, const calc::TFormatSettings& settings);

}  // namespace planner
