#pragma once

#include <QLocale>

#include "calc/format_settings.hpp"

// The number texts' settings from what Qt reports for a locale, by the one-character rule.
calc::TFormatSettings FormatSettingsFromQLocale(const QLocale& locale);
