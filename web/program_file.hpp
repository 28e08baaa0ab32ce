#pragma once

#include <string_view>

namespace web {

// The file name the title rule is applied to, for the dialogs' title and the installed app's
// short name. On the desktop the program is Harnvel; the page's own file, harnvel.html, would
// give "harnvel".
inline constexpr std::u16string_view ProgramFile = u"Harnvel.html";

}  // namespace web
