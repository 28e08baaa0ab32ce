#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace planner {

// What stands where a figure cannot be given.
inline constexpr std::u16string_view NoFigure = u"—";

// How far `after` lies above `before`, in percent of `before`: 100 × (after − before) / before on
// the doubles; none when `before` is not above zero or the quotient is not finite.
std::optional<double> RisePercent(double after, double before);

// The rise as a planner shows it: rounded half away from zero to two decimals with the
// separator, "+" before a positive figure and "−" (U+2212) before a negative one, then "%";
// "0%" exactly when the two are equal; NoFigure when RisePercent gives none.
std::u16string RiseText(double after, double before, char16_t separator);

// A rise measured in the main stat's rise, (R − T) / (Rm − T): written as RiseText writes its
// figure but without "+" and "%"; NoFigure when the main stat's rise is missing or not above zero.
std::u16string PointsText(double rise, std::optional<double> mainStatRise, char16_t separator);

}  // namespace planner
