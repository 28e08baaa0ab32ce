/*
 * Splits JSON text into the raw text of its parts and joins such parts back, without building a
 * tree of values. Reading runs a Reader, a cursor that only moves forward, and a text is refused
 * unless nothing but spaces is left behind the value. Values come out as views into the caller's
 * text, which must outlive them, while names and strings are decoded into copies. Writing puts
 * values in as they are given and escapes only names and strings.
 */
#include "planner/json_text.hpp"

#include "planner/hex_digit.hpp"

namespace planner {
namespace {

// Reads one value at a time from the text, failing at the first thing JSON does not allow.
class Reader {
public:
    explicit Reader(std::u16string_view text) : text_(text) {}

    // Asked once the one value is read: `[1] ` is at its end, `[1] 2` is not.
    bool AtEnd()
    {
        SkipSpaces();
        return at_ == text_.size();
    }

    // A mismatch skips the spaces but leaves the character unread, so the caller can try another:
    // Sequence tries a comma, then the closing bracket.
    bool Take(char16_t c)
    {
        SkipSpaces();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    // One value of any kind, its text as it stands; none when it is not well formed.
    std::optional<std::u16string_view> Value(int depth)
    {
        SkipSpaces();
        // Marked after the spaces, so the view holds the value alone: ` 12 ,` gives `12`.
        const std::size_t from = at_;
        if (!SkipValue(depth))
            return std::nullopt;
        return text_.substr(from, at_ - from);
    }

    // A string, decoded.
    std::optional<std::u16string> String()
    {
        SkipSpaces();
        std::u16string out;
        if (!ReadString(&out))
            return std::nullopt;
        return out;
    }

    // The elements or members between brackets: `each` reads one and says whether it could.
    template <class Each>
    bool Sequence(char16_t open, char16_t close, Each each)
    {
        if (!Take(open))
            return false;
        if (Take(close))
            return true;
        // After a comma another element must follow: in `[1,]` the second call of `each` meets the
        // bracket and fails.
        do {
            if (!each())
                return false;
        } while (Take(u','));
        return Take(close);
    }

private:
    void SkipSpaces()
    {
        while (at_ < text_.size() &&
               (text_[at_] == u' ' || text_[at_] == u'\t' || text_[at_] == u'\n' || text_[at_] == u'\r'))
            ++at_;
    }

    bool SkipValue(int depth)
    {
        if (at_ == text_.size())
            return false;
        switch (text_[at_]) {
        case u'"': return ReadString(nullptr);
        case u'[':
            // The outermost bracket counts as depth 0, and callers that open it through Sequence
            // themselves read its contents with depth 1. A bracket at depth 64 is refused, so 64
            // nested arrays are read and 65 are not, which bounds the recursion.
            return depth < MaxJsonDepth && Sequence(u'[', u']', [&] { return Value(depth + 1).has_value(); });
        case u'{':
            return depth < MaxJsonDepth && Sequence(u'{', u'}', [&] {
                       // ReadString wants its quote at once, and after a comma the cursor may
                       // stand on a space.
                       SkipSpaces();
                       return ReadString(nullptr) && Take(u':') && Value(depth + 1).has_value();
                   });
        case u't': return Word(u"true");
        case u'f': return Word(u"false");
        case u'n': return Word(u"null");
        default: return Number();
        }
    }

    // Skips no spaces, so `- 1` does not pass for a number; a mismatch moves nothing.
    bool Word(std::u16string_view word)
    {
        if (!text_.substr(at_).starts_with(word))
            return false;
        at_ += word.size();
        return true;
    }

    bool IsDigit() const { return at_ < text_.size() && text_[at_] >= u'0' && text_[at_] <= u'9'; }

    bool Digits()
    {
        if (!IsDigit())
            return false;
        while (IsDigit())
            ++at_;
        return true;
    }

    // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
    bool Number()
    {
        // The sign is optional, so the result is ignored. A leading zero stands alone: `01` reads
        // as `0`, and the `1` left over fails in the caller.
        Word(u"-");
        if (!Word(u"0") && !Digits())
            return false;
        if (Word(u".") && !Digits())
            return false;
        if (Word(u"e") || Word(u"E")) {
            if (!Word(u"+"))
                Word(u"-");
            return Digits();
        }
        return true;
    }

    // A string at the reader's place, decoded into `out` unless it is null.
    bool ReadString(std::u16string* out)
    {
        if (!Word(u"\""))
            return false;
        while (at_ < text_.size()) {
            const char16_t c = text_[at_++];
            if (c == u'"')
                return true;
            // JSON allows these control characters in a string only as escapes, so a raw line
            // break fails.
            if (c < 0x20)
                return false;
            char16_t unit = c;
            if (c == u'\\') {
                if (at_ == text_.size())
                    return false;
                switch (text_[at_++]) {
                case u'"': unit = u'"'; break;
                case u'\\': unit = u'\\'; break;
                case u'/': unit = u'/'; break;
                case u'b': unit = u'\b'; break;
                case u'f': unit = u'\f'; break;
                case u'n': unit = u'\n'; break;
                case u'r': unit = u'\r'; break;
                case u't': unit = u'\t'; break;
                case u'u': {
                    // A pair's two escapes give its two code units, one after the other.
                    if (text_.size() - at_ < 4)
                        return false;
                    int value = 0;
                    for (int k = 0; k < 4; ++k) {
                        const int digit = HexDigitValue(text_[at_++]);
                        if (digit < 0)
                            return false;
                        value = value * 16 + digit;
                    }
                    unit = static_cast<char16_t>(value);
                    break;
                }
                default: return false;
                }
            }
            if (out)
                *out += unit;
        }
        // The text ran out before the closing quote.
        return false;
    }

    std::u16string_view text_;
    std::size_t at_ = 0;
};

}  // namespace

std::optional<std::vector<std::u16string_view>> JsonArrayElements(std::u16string_view text)
{
    Reader reader(text);
    std::vector<std::u16string_view> elements;
    const bool read = reader.Sequence(u'[', u']', [&] {
        const std::optional<std::u16string_view> element = reader.Value(1);
        if (element)
            elements.push_back(*element);
        return element.has_value();
    });
    // What was gathered before a failure is dropped: `[1,2` gives none, not two elements.
    if (!read || !reader.AtEnd())
        return std::nullopt;
    return elements;
}

std::vector<std::u16string> StoredEntries(std::u16string_view stored)
{
    // Blank text is no array either, so without this check it would come back as a string entry.
    if (stored.find_first_not_of(u" \t\n\r") == std::u16string_view::npos)
        return {};
    const std::optional<std::vector<std::u16string_view>> elements = JsonArrayElements(stored);
    // The text becomes one JSON string: `{}` is kept as `"{}"`, and the array written from it is
    // `["{}"]`.
    if (!elements)
        return {JsonString(stored)};
    // Copies each view, so the entries no longer depend on `stored`.
    return {elements->begin(), elements->end()};
}

// Repeated names are all returned, and the caller decides which one counts.
std::optional<std::vector<JsonMember>> JsonObjectMembers(std::u16string_view text)
{
    Reader reader(text);
    std::vector<JsonMember> members;
    const bool read = reader.Sequence(u'{', u'}', [&] {
        std::optional<std::u16string> name = reader.String();
        if (!name || !reader.Take(u':'))
            return false;
        const std::optional<std::u16string_view> value = reader.Value(1);
        if (value)
            members.push_back({std::move(*name), *value});
        return value.has_value();
    });
    if (!read || !reader.AtEnd())
        return std::nullopt;
    return members;
}

std::optional<std::u16string> JsonStringValue(std::u16string_view value)
{
    Reader reader(value);
    std::optional<std::u16string> text = reader.String();
    if (!text || !reader.AtEnd())
        return std::nullopt;
    return text;
}

std::u16string JsonString(std::u16string_view text)
{
    static constexpr char Hex[] = "0123456789abcdef";
    std::u16string out = u"\"";
    const auto escaped = [&out](char16_t unit) {
        out += u"\\u";
        for (int shift = 12; shift >= 0; shift -= 4)
            out += static_cast<char16_t>(Hex[(unit >> shift) & 0xF]);
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        const bool high = c >= 0xD800 && c < 0xDC00;
        const bool low = c >= 0xDC00 && c <= 0xDFFF;
        // Two surrogates make one character only as a high one directly followed by a low one.
        const bool paired = high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
        switch (c) {
        case u'"': out += u"\\\""; break;
        case u'\\': out += u"\\\\"; break;
        case u'\b': out += u"\\b"; break;
        case u'\f': out += u"\\f"; break;
        case u'\n': out += u"\\n"; break;
        case u'\r': out += u"\\r"; break;
        case u'\t': out += u"\\t"; break;
        default:
            // A pair takes both its units at once below, so a low surrogate that gets here stands
            // alone. Lone halves are escaped to keep the output well-formed UTF-16.
            if (c < 0x20 || low || (high && !paired)) {
                escaped(c);
            } else {
                out += c;
                if (paired)
                    out += text[++i];
            }
        }
    }
    out += u'"';
    return out;
}

// Nothing is checked or quoted, so each value must already be JSON: `1` and `"a"` give `[1,"a"]`,
// and no values give `[]`.
std::u16string JsonArray(const std::vector<std::u16string>& values)
{
    std::u16string out = u"[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i)
            out += u',';
        out += values[i];
    }
    out += u']';
    return out;
}

// Only the names are quoted here; a value that is a string must have gone through JsonString
// first.
std::u16string JsonObject(const std::vector<std::pair<std::u16string, std::u16string>>& members)
{
    std::u16string out = u"{";
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (i)
            out += u',';
        out += JsonString(members[i].first);
        out += u':';
        out += members[i].second;
    }
    out += u'}';
    return out;
}

}  // namespace planner
