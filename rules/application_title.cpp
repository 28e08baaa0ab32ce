#include "rules/application_title.hpp"

namespace rules {

std::u16string_view FileName(std::u16string_view path, char16_t separator)
{
    if (const auto last = path.rfind(separator); last != std::u16string_view::npos)
        path.remove_prefix(last + 1);
    return path;
}

std::u16string ApplicationTitle(std::u16string_view executablePath, char16_t separator,
                                const LowerCase& toLower)
{
    std::u16string_view name = FileName(executablePath, separator);
    name = name.substr(0, name.find(u'.'));
    if (name.empty())
        return {};
    // Appended in place rather than joined with operator+: GCC 12 at -O3 reports a false
    // -Wrestrict inside std::u16string's operator+ for this, a fault of its warning.
    std::u16string title(name.substr(0, 1));
    title += toLower(name.substr(1));
    return title;
}

}  // namespace rules
