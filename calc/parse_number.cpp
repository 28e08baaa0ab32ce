#include "calc/parse_number.hpp"

#include <cstdint>
#include <limits>
#include <optional>

#include "calc/errors.hpp"
#include "calc/extended_magnitude.hpp"
#include "calc/number_syntax.hpp"
#include "calc/scale_by_power_of_ten.hpp"

namespace calc {

namespace {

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
    const std::optional<NumberParts> parts = SplitNumber(text, settings.DecimalSeparator);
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
