/*
 * Turns two builds into one line of link text and reads such text back. Writing passes each text
 * through Encoded, which escapes whatever lies outside a small ASCII set, so that a bare "&", "="
 * or "," can only be a separator. Reading goes the other way: ReadLinkFragment cuts the halves
 * apart, ReadTextList splits a half at its commas, Decoded undoes the escapes and FromUtf8 checks
 * the bytes. The first Refusal met is handed up unchanged, so a caller gets either complete builds
 * or one reason.
 */
#include "planner/build_link.hpp"

#include <optional>
#include <string>
#include <utility>

#include "commands/field_controls.hpp"
#include "layout/layout_table.hpp"
#include "planner/hex_digit.hpp"
#include "planner/visible_name.hpp"
#include "rules/utf16.hpp"

namespace planner {
namespace {

constexpr std::u16string_view Head = u"v=1&a=";
constexpr std::u16string_view Middle = u"&b=";

// The characters a text list keeps as they are, as encodeURIComponent keeps its unreserved ones.
bool IsUnreserved(char16_t c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-' ||
           c == u'.' || c == u'_' || c == u'~';
}

// The code points of UTF-16 text; a lone surrogate comes out as itself, which no check passes.
template <class Visit>
void ForEachCodePoint(std::u16string_view text, Visit visit)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // Joins a pair only when a low surrogate follows; the ++i in the sum steps over that
        // second half, so it is not visited again.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        visit(c);
    }
}

std::u16string Encoded(std::u16string_view text)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::u16string out;
    ForEachCodePoint(text, [&](char32_t c) {
        // The range test must come before the narrowing cast: U+10041 cut to 16 bits would be "A"
        // and pass as unreserved.
        if (c < 0x80 && IsUnreserved(static_cast<char16_t>(c))) {
            out += static_cast<char16_t>(c);
            return;
        }
        // Each UTF-8 byte gets an escape of its own, high digit first: "é" is C3 A9 and becomes
        // %C3%A9.
        for (const char byte : rules::ToUtf8(c)) {
            const auto b = static_cast<unsigned char>(byte);
            out += u'%';
            out += static_cast<char16_t>(Hex[b >> 4]);
            out += static_cast<char16_t>(Hex[b & 0xF]);
        }
    });
    return out;
}

// Strict UTF-8: no overlong form, no surrogate, nothing above U+10FFFF.
std::optional<std::u16string> FromUtf8(const std::string& bytes)
{
    std::u16string out;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        // Zero marks a byte that cannot begin a sequence, such as a stray continuation byte 0x80.
        const int length = lead < 0x80 ? 1
                           : (lead & 0xE0) == 0xC0 ? 2
                           : (lead & 0xF0) == 0xE0 ? 3
                           : (lead & 0xF8) == 0xF0 ? 4
                                                   : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > bytes.size())
            return std::nullopt;
        // The shifted mask keeps the lead's payload bits. For E2 82 AC, E2 & 0x0F is 2; six bits
        // from each later byte make it 0x82, then 0x20AC.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            c = (c << 6) | (next & 0x3F);
        }
        // Indexed by length, the least value that needs that many bytes: C0 80 gives 0, below
        // 0x80, and is refused.
        constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < Smallest[length] || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000))
            return std::nullopt;
        if (c >= 0x10000) {
            // U+1F600 less 0x10000 is 0xF600, which splits into D83D and DE00.
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
        i += static_cast<std::size_t>(length);
    }
    return out;
}

// One percent-encoded text. Apart from escapes only printable ASCII stands as itself, and
// never the characters that frame the fragment.
std::variant<std::u16string, Refusal> Decoded(std::u16string_view text)
{
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == u'%') {
            // Both digits must lie within the text, so an escape cut short at the end, as in "%4",
            // is refused without reading past it.
            const bool whole = i + 2 < text.size();
            const int high = whole ? HexDigitValue(text[i + 1]) : -1;
            const int low = whole ? HexDigitValue(text[i + 2]) : -1;
            if (high < 0 || low < 0)
                return Refusal::BrokenEscape;
            bytes += static_cast<char>(high * 16 + low);
            i += 2;
        } else if (c > u' ' && c < 0x7F && c != u'&' && c != u'=' && c != u',') {
            bytes += static_cast<char>(c);
        } else {
            return Refusal::NotALink;
        }
    }
    // Checked only after all escapes are undone, since one character's bytes may be spread over
    // several of them.
    std::optional<std::u16string> decoded = FromUtf8(bytes);
    if (!decoded)
        return Refusal::BrokenEscape;
    return *decoded;
}

}  // namespace

std::u16string TextList(const BuildTexts& texts)
{
    std::u16string list;
    for (std::size_t i = 0; i < InputCount; ++i) {
        if (i)
            list += u',';
        list += Encoded(texts[i]);
    }
    return list;
}

std::u16string LinkFragment(const BuildTexts& a, const BuildTexts& b)
{
    return std::u16string(Head) + TextList(a) + std::u16string(Middle) + TextList(b);
}

std::variant<BuildTexts, Refusal> ReadTextList(std::u16string_view list)
{
    BuildTexts texts;
    std::size_t index = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = list.find(u',', start);
        // Stands ahead of the store below, so a thirteenth part is refused before it could be
        // written past the array.
        if (index == InputCount)
            return Refusal::NotALink;
        // A part may be empty and still counts as a text; after the last comma, npos takes the
        // rest.
        const std::u16string_view part = list.substr(start, comma == std::u16string_view::npos ? comma : comma - start);
        std::variant<std::u16string, Refusal> text = Decoded(part);
        if (const Refusal* refusal = std::get_if<Refusal>(&text))
            return *refusal;
        texts[index] = std::get<std::u16string>(std::move(text));
        ++index;
        if (comma == std::u16string_view::npos)
            break;
        start = comma + 1;
    }
    if (index != InputCount)
        return Refusal::NotALink;
    // Limits apply to the decoded texts, not their longer escaped form, and only once the count is
    // right.
    for (std::size_t i = 0; i < InputCount; ++i)
        if (!FieldCanHold(InputField(i), texts[i]))
            return Refusal::NotHeld;
    return texts;
}

std::variant<LinkedBuilds, Refusal> ReadLinkFragment(std::u16string_view fragment)
{
    if (fragment.size() > LongestFragment)
        return Refusal::TooLong;
    if (!fragment.starts_with(Head))
        return Refusal::NotALink;
    const std::u16string_view rest = fragment.substr(Head.size());
    // The first match is the divider, because an "&" within a text is escaped; a second one ends
    // up in b's list, where Decoded refuses it.
    const std::size_t middle = rest.find(Middle);
    if (middle == std::u16string_view::npos)
        return Refusal::NotALink;
    LinkedBuilds builds;
    for (const auto& [list, texts] : {std::pair{rest.substr(0, middle), &builds.a},
                                      std::pair{rest.substr(middle + Middle.size()), &builds.b}}) {
        std::variant<BuildTexts, Refusal> read = ReadTextList(list);
        if (const Refusal* refusal = std::get_if<Refusal>(&read))
            return *refusal;
        *texts = std::get<BuildTexts>(std::move(read));
    }
    return builds;
}

bool FieldCanHold(calc::Field field, std::u16string_view text)
{
    // The limit is compared with UTF-16 units, so a character beyond U+FFFF uses up two.
    const auto limit = static_cast<std::size_t>(layout::ControlNamed(commands::ControlOf(field)).maxLength);
    return text.size() <= limit && text.find_first_of(u"\n\r") == std::u16string_view::npos &&
           rules::IsWellFormed(text);
}

std::u16string PercentEncoded(std::u16string_view text)
{
    return Encoded(text);
}

std::variant<std::u16string, Refusal> PercentDecoded(std::u16string_view text)
{
    return Decoded(text);
}

bool IsBuildName(std::u16string_view name)
{
    return IsVisibleName(name, LongestBuildName);
}

}  // namespace planner
