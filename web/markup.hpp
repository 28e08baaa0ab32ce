#pragma once

#include <string>
#include <string_view>

namespace web {

// The text as markup's character data or attribute value: UTF-8, a CR LF line break as one LF,
// and the characters that markup gives a meaning escaped.
std::string Markup(std::u16string_view text);

}  // namespace web
