#pragma once

#include <string_view>

namespace calc {

// The locale-dependent settings of the number texts; only the decimal separator is read.
struct TFormatSettings {
    char16_t DecimalSeparator = u'.';
};

// The one record of the process. Written only on the user-interface thread:
// at start-up and whenever the system's regional settings change.
extern TFormatSettings ProcessFormatSettings;

// A locale's separator is used only when it is exactly one character; otherwise ".".
TFormatSettings FormatSettingsFromLocale(std::u16string_view localeDecimalSeparator);

}  // namespace calc
