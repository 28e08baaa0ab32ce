/*
 * Drops each CR that precedes an LF, then escapes the UTF-8 bytes one by one.
 */
#include "web/markup.hpp"

#include "rules/utf16.hpp"

namespace web {

std::string Markup(std::u16string_view text)
{
    std::u16string lines;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n'))
            lines += text[i];
    std::string out;
    // No byte of a multibyte UTF-8 character is below 0x80, so none matches a case.
    for (const char c : rules::ToUtf8(lines)) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c; break;
        }
    }
    return out;
}

}  // namespace web
