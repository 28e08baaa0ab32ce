#include "win32/shell/locale_settings.hpp"

#include <windows.h>

#include <array>
#include <string_view>

#include "calc/format_settings.hpp"
#include "win32/wide.hpp"

void ReadProcessFormatSettings()
{
    // The system allows at most three characters and the terminating null.
    std::array<wchar_t, 4> separator{};
    const int length = GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator.data(),
                                      static_cast<int>(separator.size()));
    // Without an answer the settings fall back to the full stop, as for any unusable separator.
    const std::wstring_view text(separator.data(), length > 0 ? static_cast<std::size_t>(length - 1) : 0);
    calc::ProcessFormatSettings = calc::FormatSettingsFromLocale(FromWide(text));
}
