/*
 * Builds JSON text by concatenation: the scalar writers return finished JSON values, which
 * JsonObject joins without checking or escaping them again, so raw text must pass through
 * JsonString first.
 */
#include "web/answer_json.hpp"

#include <cmath>
#include <cstdio>

namespace web {

Json JsonString(std::u16string_view text)
{
    Json out = u"\"";
    for (const char16_t c : text) {
        if (c == u'"' || c == u'\\') {
            out += u'\\';
            out += c;
        } else if (c < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            out.append(escape, escape + 6);
        } else {
            out += c;  // a lone surrogate too: JSON.parse keeps it as it is
        }
    }
    return out + u'"';
}

Json JsonNumber(double value)
{
    if (!std::isfinite(value))
        return u"null";
    // Seventeen significant digits bring the same double back when parsed; the longest such text
    // has 24 characters.
    char digits[32];
    const int length = std::snprintf(digits, sizeof digits, "%.17g", value);
    return Json(digits, digits + length);
}

Json JsonNumber(const std::optional<double>& value)
{
    return value ? JsonNumber(*value) : Json(u"null");
}

Json JsonBool(bool value)
{
    return value ? u"true" : u"false";
}

Json JsonObject(std::initializer_list<std::pair<std::string_view, Json>> fields)
{
    Json out = u"{";
    for (const auto& [name, value] : fields) {
        // A size of 1 is the opening brace alone, so the first field gets no comma.
        if (out.size() > 1)
            out += u',';
        out += u'"';
        out.append(name.begin(), name.end());  // names are ASCII
        out += u"\":";
        out += value;
    }
    return out + u'}';
}

}  // namespace web
