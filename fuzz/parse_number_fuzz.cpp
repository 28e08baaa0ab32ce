// ParseNumber over arbitrary texts with both separators: every outcome is a finite value or
// an EConvertError naming the whole text; a value's FormatNumber text parses again.
#include <cstdint>
#include <cstdlib>

#include "calc/errors.hpp"
#include "calc/format_number.hpp"
#include "calc/parse_number.hpp"
#include "calc/trunc_to_int64.hpp"
#include "fuzz_text.hpp"

using namespace calc;

namespace {

void Check(const std::u16string& text, const TFormatSettings& settings)
{
    Extended value;
    try {
        value = ParseNumber(text, settings);
    } catch (const EConvertError& error) {
        if (error.Message() != EConvertError::NotAFloat(text).Message())
            std::abort();
        return;
    } catch (...) {
        std::abort();
    }
    if (value.IsNaN() || value.IsInfinity())
        std::abort();
    try {
        ParseNumber(FormatNumber(value, settings), settings);
        TruncToInt64(value);
    } catch (const EInvalidOp&) {
        // beyond the 64-bit range: the one failure truncation has
    } catch (...) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::u16string text = FuzzText(data, size);
    Check(text, TFormatSettings{u'.'});
    Check(text, TFormatSettings{u','});
    return 0;
}
