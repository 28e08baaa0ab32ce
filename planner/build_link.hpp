#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "calc/field_texts.hpp"
#include "planner/build_texts.hpp"

namespace planner {

// Builds passed around in a link's fragment, "v=1&a=…&b=…": each build's twelve texts
// percent-encoded as UTF-8 and joined by ",". No server sees them.
inline constexpr std::size_t LongestFragment = 2000;
inline constexpr std::size_t LongestBuildName = 40;

struct LinkedBuilds {
    BuildTexts a;
    BuildTexts b;
};

// Why a fragment or a kept build is refused as a whole.
enum class Refusal {
    TooLong,       // more than LongestFragment characters
    NotALink,      // not of the form above
    BrokenEscape,  // a "%" not followed by two hex digits, or bytes that are not UTF-8
    NotHeld,       // a text its field could not hold
};

// The twelve texts percent-encoded and joined by ",".
std::u16string TextList(const BuildTexts& texts);

// The fragment, without "#", that carries both builds.
std::u16string LinkFragment(const BuildTexts& a, const BuildTexts& b);

// Reads a fragment without its "#"; anything but exactly the form above is refused whole.
std::variant<LinkedBuilds, Refusal> ReadLinkFragment(std::u16string_view fragment);

// Reads one build's list as TextList writes it, by the same rules.
std::variant<BuildTexts, Refusal> ReadTextList(std::u16string_view list);

// Whether a field can hold the text, whatever way it came in (pasting is not filtered):
// at most the field's length limit, printable characters only.
bool FieldCanHold(calc::Field field, std::u16string_view text);

// One text percent-encoded as UTF-8, letters, digits and -._~ kept, as TextList encodes each text;
// and such a text read back by the same rules as a list's, "&", "=" and "," refused unencoded.
std::u16string PercentEncoded(std::u16string_view text);
std::variant<std::u16string, Refusal> PercentDecoded(std::u16string_view text);

// A kept build's name: one to LongestBuildName printable characters.
bool IsBuildName(std::u16string_view name);

}  // namespace planner
