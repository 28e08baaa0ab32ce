#pragma once

#include <cstddef>
#include <string_view>

namespace planner {

// A name the player gives something: 1 to `longest` UTF-16 code units with at least one
// character that shows (not only spaces or invisible fillers), and no control character or
// bidirectional mark or control, so that no name can break a line or reverse the text around it.
bool IsVisibleName(std::u16string_view name, std::size_t longest);

}  // namespace planner
