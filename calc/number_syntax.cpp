#include "calc/number_syntax.hpp"

#include <cstddef>

namespace calc {

namespace {

bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

}  // namespace

std::optional<NumberParts> SplitNumber(std::u16string_view text, char16_t separator)
{
    std::size_t at = 0;
    const auto next = [&](char16_t wanted) { return at < text.size() && text[at] == wanted; };
    const auto skipSpaces = [&] {
        while (next(u' '))
            ++at;
    };
    const auto readDigits = [&] {
        const std::size_t start = at;
        while (at < text.size() && IsDigit(text[at]))
            ++at;
        return text.substr(start, at - start);
    };

    NumberParts parts;
    skipSpaces();
    if (next(u'+') || next(u'-'))
        parts.negative = text[at++] == u'-';
    parts.integerDigits = readDigits();
    bool hasSeparator = false;
    if (next(separator)) {
        hasSeparator = true;
        ++at;
        parts.fractionDigits = readDigits();
    }
    if (parts.integerDigits.empty() && !hasSeparator)
        return std::nullopt;
    if (next(u'E') || next(u'e')) {
        ++at;
        bool negativeExponent = false;
        if (next(u'+') || next(u'-'))
            negativeExponent = text[at++] == u'-';
        // The digit that takes the exponent to 500 or more is the last one read, so the
        // exponent stays below 5000 however many digits follow; the rest is left unread.
        int exponent = 0;
        while (exponent < 500 && at < text.size() && IsDigit(text[at]))
            exponent = exponent * 10 + (text[at++] - u'0');
        parts.exponent = negativeExponent ? -exponent : exponent;
    }
    skipSpaces();
    if (at != text.size())
        return std::nullopt;
    return parts;
}

}  // namespace calc
