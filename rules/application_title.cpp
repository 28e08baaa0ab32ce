#include "rules/application_title.hpp"

namespace rules {

std::u16string ApplicationTitle(std::u16string_view executablePath, char16_t separator,
                                const LowerCase& toLower)
{
    std::u16string_view name = executablePath;
    if (const auto slash = name.rfind(separator); slash != std::u16string_view::npos)
        name.remove_prefix(slash + 1);
    name = name.substr(0, name.find(u'.'));
    if (name.empty())
        return {};
    return std::u16string(name.substr(0, 1)) + toLower(name.substr(1));
}

}  // namespace rules
