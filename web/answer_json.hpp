#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace web {

// The planner's answers cross into the page's script as one JSON text each, which the script
// reads with JSON.parse: one crossing per answer, every value named. Each answer's fields are
// listed once, where the answer is written.
using Json = std::u16string;

Json JsonString(std::u16string_view text);
Json JsonNumber(double value);                   // finite values only; others become null
Json JsonNumber(const std::optional<double>& value);  // null for none
Json JsonBool(bool value);
Json JsonObject(std::initializer_list<std::pair<std::string_view, Json>> fields);

// The elements written by `write`, in order.
template <typename Range, typename Write>
Json JsonArray(const Range& elements, Write write)
{
    Json out = u"[";
    for (const auto& element : elements) {
        if (out.size() > 1)
            out += u',';
        out += write(element);
    }
    return out + u']';
}

}  // namespace web
