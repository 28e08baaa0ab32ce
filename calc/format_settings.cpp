/*
 * Builds a settings record from a locale's separator without touching ProcessFormatSettings; the
 * caller has to store the result there.
 */
#include "calc/format_settings.hpp"

namespace calc {

TFormatSettings ProcessFormatSettings;

TFormatSettings FormatSettingsFromLocale(std::u16string_view localeDecimalSeparator)
{
    TFormatSettings settings;
    if (localeDecimalSeparator.size() == 1)
        settings.DecimalSeparator = localeDecimalSeparator.front();
    return settings;
}

}  // namespace calc
