#include "planner/percent_text.hpp"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

namespace planner {
namespace {

// The magnitude's exact value in hundredths, rounded half away from zero, as decimal digits. A
// double is m / 2^shift with m below 2^53, so below 2^53 the rounding is integer arithmetic on
// 100·m; from 2^53 up a double is a whole number, which "%.0f" writes exactly.
std::string HundredthsDigits(double magnitude)
{
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent);
    const int shift = 53 - exponent;
    if (shift <= 0) {
        char whole[320];  // up to 309 digits
        std::snprintf(whole, sizeof whole, "%.0f", magnitude);
        return std::string(whole) + "00";
    }
    const std::uint64_t scaled = static_cast<std::uint64_t>(std::ldexp(fraction, 53)) * 100;  // below 2^60
    if (shift > 60)
        return "0";  // under half a hundredth
    const std::uint64_t hundredths = scaled >> shift;
    const std::uint64_t rest = scaled - (hundredths << shift);
    return std::to_string(hundredths + (rest >= (std::uint64_t{1} << (shift - 1)) ? 1 : 0));
}

// The magnitude rounded half away from zero to two decimals.
std::u16string Hundredths(double magnitude, char16_t separator)
{
    std::string digits = HundredthsDigits(magnitude);
    if (digits.size() < 3)
        digits.insert(0, 3 - digits.size(), '0');
    std::u16string out(digits.begin(), digits.end() - 2);
    out += separator;
    out.append(digits.end() - 2, digits.end());
    return out;
}

std::u16string Signed(double value, bool plus, char16_t separator)
{
    std::u16string sign;
    if (value < 0)
        sign = u"−";
    else if (value > 0 && plus)
        sign = u"+";
    return sign + Hundredths(std::fabs(value), separator);
}

}  // namespace

std::optional<double> RisePercent(double after, double before)
{
    if (!(before > 0))
        return std::nullopt;
    const double percent = 100 * (after - before) / before;
    if (!std::isfinite(percent))
        return std::nullopt;
    return percent;
}

std::u16string RiseText(double after, double before, char16_t separator)
{
    const std::optional<double> percent = RisePercent(after, before);
    if (!percent)
        return std::u16string(NoFigure);
    if (after == before)
        return u"0%";
    return Signed(*percent, true, separator) + u"%";
}

std::u16string PointsText(double rise, std::optional<double> mainStatRise, char16_t separator)
{
    if (!mainStatRise || !(*mainStatRise > 0))
        return std::u16string(NoFigure);
    const double points = rise / *mainStatRise;
    if (!std::isfinite(points))
        return std::u16string(NoFigure);
    return Signed(points, false, separator);
}

}  // namespace planner
