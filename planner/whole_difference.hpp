#pragma once

#include <cstdint>
#include <string>

namespace planner {

// b − a over two shown results, computed exactly (it can need 65 bits): its digits with "+"
// before a positive difference and "−" (U+2212) before a negative one, or "0".
std::u16string WholeDifferenceText(std::int64_t b, std::int64_t a);

}  // namespace planner
