#include "planner/raised_text.hpp"

#include <cstddef>

#include "calc/parse_number.hpp"

namespace planner {
namespace {

// A non-negative decimal as its whole part and its fraction digits, neither with a needless
// zero: "0" and "" for zero.
struct Decimal {
    bool negative = false;
    std::u16string whole;
    std::u16string fraction;
};

bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// The value of a text that ParseNumber accepts, read by the same steps but exactly.
Decimal ExactValue(std::u16string_view text, char16_t separator)
{
    std::size_t at = 0;
    while (at < text.size() && text[at] == u' ')
        ++at;
    Decimal value;
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
        value.negative = text[at++] == u'-';
    std::u16string digits;
    while (at < text.size() && IsDigit(text[at]))
        digits += text[at++];
    long long point = static_cast<long long>(digits.size());  // digits before the point
    if (at < text.size() && text[at] == separator) {
        ++at;
        while (at < text.size() && IsDigit(text[at]))
            digits += text[at++];
    }
    if (at < text.size() && (text[at] == u'E' || text[at] == u'e')) {
        ++at;
        bool negativeExponent = false;
        if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
            negativeExponent = text[at++] == u'-';
        long long exponent = 0;  // an accepted text has at most four exponent digits
        while (at < text.size() && IsDigit(text[at]))
            exponent = exponent * 10 + (text[at++] - u'0');
        point += negativeExponent ? -exponent : exponent;
    }
    const long long count = static_cast<long long>(digits.size());
    if (point <= 0) {
        value.fraction = std::u16string(static_cast<std::size_t>(-point), u'0') + digits;
    } else if (point >= count) {
        value.whole = digits + std::u16string(static_cast<std::size_t>(point - count), u'0');
    } else {
        value.whole = digits.substr(0, static_cast<std::size_t>(point));
        value.fraction = digits.substr(static_cast<std::size_t>(point));
    }
    value.whole.erase(0, value.whole.find_first_not_of(u'0'));
    value.fraction.erase(value.fraction.find_last_not_of(u'0') + 1);
    if (value.whole.empty())
        value.whole = u"0";
    return value;
}

// Adds one to whole digits.
void Increment(std::u16string& whole)
{
    std::size_t at = whole.size();
    while (at > 0 && whole[at - 1] == u'9')
        whole[--at] = u'0';
    if (at == 0)
        whole.insert(whole.begin(), u'1');
    else
        ++whole[at - 1];
}

// Takes one from whole digits of at least 1.
void Decrement(std::u16string& whole)
{
    std::size_t at = whole.size();
    while (whole[at - 1] == u'0')
        whole[--at] = u'9';
    --whole[at - 1];
    whole.erase(0, whole.find_first_not_of(u'0'));
    if (whole.empty())
        whole = u"0";
}

// 1 − 0.f for fraction digits f that are not all zero: 10^n − f, as the nines' complement plus one.
std::u16string Complement(const std::u16string& fraction)
{
    std::u16string rest = fraction;
    for (char16_t& digit : rest)
        digit = static_cast<char16_t>(u'9' - (digit - u'0'));
    Increment(rest);  // cannot carry out of the first digit: f is not zero
    return rest;
}

Decimal PlusOne(Decimal value)
{
    const bool zero = value.whole == u"0" && value.fraction.empty();
    if (!value.negative || zero) {
        value.negative = false;
        Increment(value.whole);
    } else if (value.whole != u"0") {
        // −(m − 1), for a magnitude m of 1 or more.
        Decrement(value.whole);
        if (value.whole == u"0" && value.fraction.empty())
            value.negative = false;
    } else {
        // 1 − m, for a magnitude m below 1.
        value.negative = false;
        value.fraction = Complement(value.fraction);
        value.fraction.erase(value.fraction.find_last_not_of(u'0') + 1);
    }
    return value;
}

}  // namespace

std::u16string RaisedText(std::u16string_view text, const calc::TFormatSettings& settings)
{
    calc::ParseNumber(text, settings);  // refuses what the calculation would refuse
    const Decimal raised = PlusOne(ExactValue(text, settings.DecimalSeparator));
    std::u16string out = raised.negative ? u"-" : u"";
    out += raised.whole;
    if (!raised.fraction.empty())
        out += settings.DecimalSeparator + raised.fraction;
    return out;
}

}  // namespace planner
