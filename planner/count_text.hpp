#pragma once

#include <cstdint>
#include <string>

namespace planner {

// A count as plain digits, as a message quotes it.
inline std::u16string CountText(std::uint64_t count)
{
    const std::string digits = std::to_string(count);
    return {digits.begin(), digits.end()};
}

}  // namespace planner
