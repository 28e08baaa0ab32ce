#include "planner/percent_text.hpp"

#include <cmath>
#include <cstdio>
#include <string>

namespace planner {
namespace {

// The magnitude rounded half away from zero to two decimals. Printed with more decimals than
// any double has, the digits are exact, so the third decimal alone decides the rounding.
std::u16string Hundredths(double magnitude, char16_t separator)
{
    char exact[1500];  // up to 309 whole digits, the point, 1100 decimals
    std::snprintf(exact, sizeof exact, "%.1100f", magnitude);
    const std::string digits(exact);
    const std::size_t point = digits.find('.');
    std::string kept = digits.substr(0, point) + digits.substr(point + 1, 2);
    if (digits[point + 3] >= '5') {
        std::size_t at = kept.size();
        while (at > 0 && kept[at - 1] == '9')
            kept[--at] = '0';
        if (at == 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[at - 1];
    }
    std::u16string out(kept.begin(), kept.end() - 2);
    out += separator;
    out.append(kept.end() - 2, kept.end());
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
    if (!mainStatRise || *mainStatRise == 0)
        return std::u16string(NoFigure);
    const double points = rise / *mainStatRise;
    if (!std::isfinite(points))
        return std::u16string(NoFigure);
    return Signed(points, false, separator);
}

}  // namespace planner
