/*
 * Writes two builds and an item list into one link fragment and reads it back. Writing encodes
 * each cell and puts separators between them; reading checks length and head, cuts at the markers,
 * then reads the builds and the rows before ItemsOfRows applies the list's rules. The first
 * refusal ends the reading with a message, so a half-read result is not returned. ShareFragment
 * drops the list when the whole would be too long.
 */
#include "planner/item_link.hpp"

#include <vector>

#include "planner/build_link.hpp"
#include "planner/item_rows.hpp"
#include "planner/item_texts.hpp"
#include "planner/message.hpp"
#include "planner/planner_texts.hpp"

namespace planner {
namespace {

// Shorter than Head on purpose of the two tests: a fragment of this version with a broken
// remainder is still recognised, then refused with a message.
constexpr std::u16string_view Version = u"v=2&";
constexpr std::u16string_view Head = u"v=2&a=";
constexpr std::u16string_view BeforeB = u"&b=";
constexpr std::u16string_view BeforeItems = u"&i=";
constexpr char16_t CellEnd = u',';
constexpr char16_t RowEnd = u';';

std::u16string RefusalMessage(Refusal refusal)
{
    switch (refusal) {
    case Refusal::TooLong: return std::u16string(ItemText("link-too-long"));
    case Refusal::BrokenEscape: return std::u16string(PlannerTextOf("refused-escape"));
    case Refusal::NotHeld: return std::u16string(PlannerTextOf("refused-text"));
    case Refusal::NotALink: break;
    }
    return std::u16string(PlannerTextOf("refused-form"));
}

// Empty parts are kept, and there is at least one part: "a,,b" gives "a", "" and "b", and an empty
// text gives one empty part. The parts are views into the text, which must outlive them.
std::vector<std::u16string_view> Split(std::u16string_view text, char16_t separator)
{
    std::vector<std::u16string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::u16string_view::npos ? end : end - start));
        if (end == std::u16string_view::npos)
            return parts;
        start = end + 1;
    }
}

// The list's rows, numbered from 1 as a table's are, each cell decoded.
std::variant<std::vector<ItemRow>, Refusal> RowsOf(std::u16string_view part)
{
    std::vector<ItemRow> rows;
    // An empty list is written as an empty part, which comes back from Split as one row with one
    // empty cell. Cells are cut before they are decoded, so a separator that belongs to a cell's
    // text must arrive escaped.
    for (const std::u16string_view line : Split(part, RowEnd)) {
        ItemRow row{rows.size() + 1, {}};
        for (const std::u16string_view cell : Split(line, CellEnd)) {
            std::variant<std::u16string, Refusal> text = PercentDecoded(cell);
            if (const Refusal* refusal = std::get_if<Refusal>(&text))
                return *refusal;
            row.cells.push_back(std::get<std::u16string>(std::move(text)));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

std::u16string ItemsPart(const ItemList& items)
{
    std::u16string part;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Separators stand between rows, not after them; one at the end would read back as an
        // extra row.
        if (i)
            part += RowEnd;
        const ItemCells cells = CellsOf(items[i]);
        for (std::size_t column = 0; column < cells.size(); ++column) {
            if (column)
                part += CellEnd;
            part += PercentEncoded(cells[column]);
        }
    }
    return part;
}

std::u16string ItemsLinkFragment(const BuildTexts& a, const BuildTexts& b, const ItemList& items)
{
    return std::u16string(Head) + TextList(a) + std::u16string(BeforeB) + TextList(b) + std::u16string(BeforeItems) +
           ItemsPart(items);
}

bool IsItemsLinkFragment(std::u16string_view fragment)
{
    return fragment.starts_with(Version);
}

std::variant<LinkedItems, std::u16string> ReadItemsLinkFragment(std::u16string_view fragment,
                                                                 const calc::TFormatSettings& settings)
{
    if (fragment.size() > LongestItemsFragment)
        return RefusalMessage(Refusal::TooLong);
    if (!fragment.starts_with(Head))
        return RefusalMessage(Refusal::NotALink);
    const std::u16string_view rest = fragment.substr(Head.size());
    // For "v=2&a=1&b=2&i=3" the rest is "1&b=2&i=3", with b = 1 and i = 5, so the second list
    // starts at 4 and is 5 - 1 - 3 = 1 long. The search for the items begins behind B's marker,
    // and a missing B marker carries over into i, so one test covers both.
    const std::size_t b = rest.find(BeforeB);
    const std::size_t i = b == std::u16string_view::npos ? b : rest.find(BeforeItems, b + BeforeB.size());
    if (i == std::u16string_view::npos)
        return RefusalMessage(Refusal::NotALink);
    LinkedItems linked;
    for (const auto& [list, texts] : {std::pair{rest.substr(0, b), &linked.a},
                                      std::pair{rest.substr(b + BeforeB.size(), i - b - BeforeB.size()), &linked.b}}) {
        std::variant<BuildTexts, Refusal> read = ReadTextList(list);
        if (const Refusal* refusal = std::get_if<Refusal>(&read))
            return RefusalMessage(*refusal);
        *texts = std::get<BuildTexts>(std::move(read));
    }
    std::variant<std::vector<ItemRow>, Refusal> rows = RowsOf(rest.substr(i + BeforeItems.size()));
    if (const Refusal* refusal = std::get_if<Refusal>(&rows))
        return RefusalMessage(*refusal);
    std::variant<ItemList, std::u16string> items = ItemsOfRows(std::get<std::vector<ItemRow>>(rows), settings);
    if (const std::u16string* fault = std::get_if<std::u16string>(&items))
        return Filled(ItemText("link-table"), *fault, u"");
    linked.items = std::get<ItemList>(std::move(items));
    return linked;
}

SharedFragment ShareFragment(const BuildTexts& a, const BuildTexts& b, const ItemList& items)
{
    std::u16string fragment = ItemsLinkFragment(a, b, items);
    // The same limit the reader applies, so a fragment shared with its items is not refused for
    // its length.
    if (fragment.size() <= LongestItemsFragment)
        return {std::move(fragment), true};
    return {LinkFragment(a, b), false};
}

}  // namespace planner
