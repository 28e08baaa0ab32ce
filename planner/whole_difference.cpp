#include "planner/whole_difference.hpp"

namespace planner {

std::u16string WholeDifferenceText(std::int64_t b, std::int64_t a)
{
    if (b == a)
        return u"0";
    // The difference of two 64-bit integers lies within ±(2^64 − 1): its magnitude is the
    // unsigned difference of the larger and the smaller, which wraps to the exact value.
    const auto high = static_cast<std::uint64_t>(b > a ? b : a);
    const auto low = static_cast<std::uint64_t>(b > a ? a : b);
    const std::string digits = std::to_string(high - low);
    std::u16string text = b > a ? u"+" : u"−";
    text.append(digits.begin(), digits.end());
    return text;
}

}  // namespace planner
