#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace planner {

// Just enough JSON for what the planner keeps in a store: a list of entries or a record of
// texts, read so that whatever it does not understand can be written back exactly as it stood.
// Reading is strict RFC 8259, as JSON.parse reads, with nesting at most MaxJsonDepth deep.
inline constexpr int MaxJsonDepth = 64;

// The elements of a text that is one array, each exactly as it stands in the text; none when
// the text is anything else.
std::optional<std::vector<std::u16string_view>> JsonArrayElements(std::u16string_view text);

// The entries of a stored list, each exactly as stored: none for an empty store, and a stored
// text that is no list at all kept whole, as one string entry, so that writing back loses nothing.
std::vector<std::u16string> StoredEntries(std::u16string_view stored);

// One member of an object: its name, decoded, and its value as it stands in the text.
struct JsonMember {
    std::u16string name;
    std::u16string_view value;
};

// The members of a text that is one object, in their order; none when the text is anything else.
std::optional<std::vector<JsonMember>> JsonObjectMembers(std::u16string_view text);

// The string a value stands for, escapes decoded (a lone surrogate escape stays a lone
// surrogate, as in JSON.parse); none when the value is not a string.
std::optional<std::u16string> JsonStringValue(std::u16string_view value);

// A text as JSON.stringify writes a string, so that what one writes the other reads alike.
std::u16string JsonString(std::u16string_view text);

// An array of values, each written as it is given, as JSON.stringify joins them.
std::u16string JsonArray(const std::vector<std::u16string>& values);

// An object of (name, value as written) members, as JSON.stringify joins them.
std::u16string JsonObject(const std::vector<std::pair<std::u16string, std::u16string>>& members);

}  // namespace planner
