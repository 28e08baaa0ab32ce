#include "planner/exact_decimal.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>

#include "calc/number_syntax.hpp"
#include "calc/parse_number.hpp"

namespace planner {
namespace {

std::u16string Zeros(int64_t count)
{
    return std::u16string(static_cast<std::size_t>(count), u'0');
}

// The digits of a magnitude written at the power 10^exponent, for an exponent no higher than
// its own: its digits followed by zeros.
std::u16string DigitsAt(const ExactDecimal& value, int64_t exponent)
{
    return value.Digits() + Zeros(value.Exponent() - exponent);
}

// Digit strings are compared and combined as whole numbers, aligned at their last digit.
bool Below(const std::u16string& a, const std::u16string& b)
{
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

int DigitAt(const std::u16string& digits, std::size_t fromEnd)
{
    return fromEnd < digits.size() ? digits[digits.size() - 1 - fromEnd] - u'0' : 0;
}

std::u16string Sum(const std::u16string& a, const std::u16string& b)
{
    const std::size_t length = std::max(a.size(), b.size());
    std::u16string sum(length + 1, u'0');
    int carry = 0;
    for (std::size_t i = 0; i <= length; ++i) {
        const int digit = DigitAt(a, i) + DigitAt(b, i) + carry;
        carry = digit / 10;
        sum[length - i] = static_cast<char16_t>(u'0' + digit % 10);
    }
    return sum;
}

// a − b for a not below b.
std::u16string Difference(const std::u16string& a, const std::u16string& b)
{
    std::u16string difference(a.size(), u'0');
    int borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        int digit = DigitAt(a, i) - DigitAt(b, i) - borrow;
        borrow = digit < 0 ? 1 : 0;
        difference[a.size() - 1 - i] = static_cast<char16_t>(u'0' + digit + 10 * borrow);
    }
    return difference;
}

}  // namespace

ExactDecimal::ExactDecimal(bool negative, std::u16string digits, int64_t exponent)
    : negative_(negative), digits_(std::move(digits)), exponent_(exponent)
{
    digits_.erase(0, std::min(digits_.find_first_not_of(u'0'), digits_.size()));
    const std::size_t last = digits_.find_last_not_of(u'0');
    if (last == std::u16string::npos) {
        *this = ExactDecimal();
        return;
    }
    exponent_ += static_cast<int64_t>(digits_.size() - 1 - last);
    digits_.erase(last + 1);
}

ExactDecimal ExactDecimal::Of(std::u16string_view text, const calc::TFormatSettings& settings)
{
    calc::ParseNumber(text, settings);  // refuses what the calculation would refuse
    const std::optional<calc::NumberParts> parts = calc::SplitNumber(text, settings.DecimalSeparator);
    std::u16string digits(parts->integerDigits);
    digits += parts->fractionDigits;
    return {parts->negative, std::move(digits), parts->exponent - static_cast<int64_t>(parts->fractionDigits.size())};
}

std::u16string ExactDecimal::Text(char16_t separator) const
{
    if (IsZero())
        return u"0";
    std::u16string text = negative_ ? u"-" : u"";
    if (exponent_ >= 0)
        return text + digits_ + Zeros(exponent_);
    // The separator goes `point` digits in from the left, after a "0" when none stands before it.
    const int64_t point = static_cast<int64_t>(digits_.size()) + exponent_;
    if (point <= 0)
        return text + u'0' + separator + Zeros(-point) + digits_;
    const auto at = static_cast<std::size_t>(point);
    return text + digits_.substr(0, at) + separator + digits_.substr(at);
}

ExactDecimal ExactDecimal::operator-() const
{
    ExactDecimal negated = *this;
    negated.negative_ = !negative_ && !IsZero();
    return negated;
}

ExactDecimal operator+(const ExactDecimal& a, const ExactDecimal& b)
{
    // Zero has no power of ten of its own to align at.
    if (a.IsZero())
        return b;
    if (b.IsZero())
        return a;
    const int64_t exponent = std::min(a.exponent_, b.exponent_);
    const std::u16string x = DigitsAt(a, exponent);
    const std::u16string y = DigitsAt(b, exponent);
    if (a.negative_ == b.negative_)
        return {a.negative_, Sum(x, y), exponent};
    // Opposite signs: the larger magnitude gives the sign.
    if (Below(x, y))
        return {b.negative_, Difference(y, x), exponent};
    return {a.negative_, Difference(x, y), exponent};
}

}  // namespace planner
