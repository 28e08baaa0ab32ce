#include "calc/parse_number.hpp"

#include <cstdint>
#include <limits>
#include <optional>

#include "calc/errors.hpp"
#include "calc/extended_magnitude.hpp"
#include "calc/scale_by_power_of_ten.hpp"

namespace calc {

namespace {

bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// The parts of a text that has the form of a number, before any arithmetic.
struct NumberParts {
    bool negative = false;
    std::u16string_view integerDigits;
    std::u16string_view fractionDigits;
    int exponent = 0;
};

// The syntax, read once from left to right; empty when the text is not of the number form.
std::optional<NumberParts> Split(std::u16string_view text, char16_t separator)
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

// Reads the digits as one integer: times 10, plus the digit, each rounded. While the
// integer stays below 2^64 every step is exact, so it is kept in a plain integer until then.
class DigitReader {
public:
    void Read(std::u16string_view digits, ArithmeticFlags& flags)
    {
        for (const char16_t c : digits) {
            const auto digit = static_cast<unsigned>(c - u'0');
            if (!inExtended_) {
                if (exact_ <= (std::numeric_limits<uint64_t>::max() - digit) / 10) {
                    exact_ = exact_ * 10 + digit;
                    continue;
                }
                value_ = ExtendedFromUint64(exact_);
                inExtended_ = true;
            }
            value_ = Add(Multiply(value_, Ten(), flags), ExtendedFromUint64(digit), flags);
            // Past the extended range the text is invalid whatever follows.
            if (flags.overflow)
                return;
        }
    }

    Extended Value() const { return inExtended_ ? value_ : ExtendedFromUint64(exact_); }

    // The integer while it is still held exactly.
    std::optional<uint64_t> Exact() const
    {
        return inExtended_ ? std::nullopt : std::optional<uint64_t>(exact_);
    }

private:
    static Extended Ten() { return ExtendedFromUint64(10); }

    uint64_t exact_ = 0;
    bool inExtended_ = false;
    Extended value_;
};

// Scaling up by 10^p for p below 20 is one multiplication by an exact power; when the
// product stays below 2^64 it is exact too, and integer arithmetic gives the same value faster.
Extended Scale(const DigitReader& reader, int64_t p, ArithmeticFlags& flags)
{
    const std::optional<uint64_t> exact = reader.Exact();
    if (exact && p > 0 && p < 20) {
        uint64_t power = 1;
        for (int64_t i = 0; i < p; ++i)
            power *= 10;
        if (*exact <= std::numeric_limits<uint64_t>::max() / power)
            return ExtendedFromUint64(*exact * power);
    }
    return ScaleByPowerOfTen(reader.Value(), p, flags);
}

}  // namespace

Extended ParseNumber(std::u16string_view text, const TFormatSettings& settings)
{
    const std::optional<NumberParts> parts = Split(text, settings.DecimalSeparator);
    if (!parts)
        throw EConvertError::NotAFloat(text);

    ArithmeticFlags flags;
    DigitReader reader;
    reader.Read(parts->integerDigits, flags);
    if (!flags.overflow)
        reader.Read(parts->fractionDigits, flags);
    if (flags.overflow)
        throw EConvertError::NotAFloat(text);
    const int64_t p = parts->exponent - static_cast<int64_t>(parts->fractionDigits.size());
    const Extended value = Scale(reader, p, flags);
    if (flags.overflow)
        throw EConvertError::NotAFloat(text);
    return parts->negative ? Negate(value) : value;
}

}  // namespace calc
