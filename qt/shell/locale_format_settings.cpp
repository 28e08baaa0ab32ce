/*
 * Only the locale's decimal point is passed on, as UTF-16 text.
 */
#include "locale_format_settings.hpp"

calc::TFormatSettings FormatSettingsFromQLocale(const QLocale& locale)
{
    return calc::FormatSettingsFromLocale(locale.decimalPoint().toStdU16String());
}
