/*
 * Turns the stored text into entries, each pairing its raw text with the item read from it, and
 * turns entries back into text. Reading goes through EntriesOf, which tests each item against
 * those accepted before it. Writing joins only the raw texts, so an entry nobody touched goes back
 * unchanged, and a changed one must have its raw text replaced. WithItemChanges applies changes
 * singly, parsing the text anew for each, while WithItemList puts a whole list in place of the
 * readable entries.
 */
#include "planner/item_store.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "planner/count_text.hpp"
#include "planner/item_rows.hpp"
#include "planner/item_rules.hpp"
#include "planner/item_texts.hpp"
#include "planner/json_text.hpp"

namespace planner {
namespace {

// One element of the stored array: its text as it stands there and, where the list's rules read
// it, its item.
struct Entry {
    std::u16string stored;
    std::optional<Item> item;
};

// The cells of an element that is an array of at most ItemColumnCount strings, missing ones empty.
std::optional<ItemCells> CellsOfElement(std::u16string_view element)
{
    const std::optional<std::vector<std::u16string_view>> values = JsonArrayElements(element);
    // Fewer values than columns are accepted, the rest staying empty; one value too many makes the
    // whole element unreadable.
    if (!values || values->size() > ItemColumnCount)
        return std::nullopt;
    ItemCells cells;
    for (std::size_t column = 0; column < values->size(); ++column) {
        std::optional<std::u16string> text = JsonStringValue((*values)[column]);
        if (!text)
            return std::nullopt;
        cells[column] = std::move(*text);
    }
    return cells;
}

// Writes a string for each column, empty ones included, so a shorter stored entry comes out at
// full length once it is rewritten.
std::u16string EntryText(const ItemCells& cells)
{
    std::vector<std::u16string> values;
    for (const std::u16string& cell : cells)
        values.push_back(JsonString(cell));
    return JsonArray(values);
}

// Each element read in turn, by the list's rules against the items read before it.
std::vector<Entry> EntriesOf(std::u16string_view stored)
{
    std::vector<Entry> entries;
    ItemList read;
    for (std::u16string& text : StoredEntries(stored)) {
        Entry& entry = entries.emplace_back(Entry{std::move(text), std::nullopt});
        // This view points into the entry just added. It is used only within this turn, because
        // the next emplace_back may move the entries.
        const std::u16string_view element = entry.stored;
        const std::optional<ItemCells> cells = CellsOfElement(element);
        std::optional<Item> item = cells ? ItemOfCells(*cells) : std::nullopt;
        // The earlier entry wins: of two with the same name, the second fails the uniqueness rule,
        // gets no item and stays as raw text.
        if (item && !ListFaultOf(*item, read)) {
            read.push_back(*item);
            entry.item = std::move(item);
        }
    }
    return entries;
}

std::u16string TextOf(const std::vector<Entry>& entries)
{
    std::vector<std::u16string> elements;
    for (const Entry& entry : entries)
        elements.push_back(entry.stored);
    return JsonArray(elements);
}

// Looks only at entries that were read; among those a name occurs once, so the first match is the
// one meant.
std::vector<Entry>::iterator Named(std::vector<Entry>& entries, std::u16string_view name)
{
    return std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.item && e.item->name == name; });
}

std::u16string WithChange(std::u16string_view stored, const ItemChange& change)
{
    std::vector<Entry> entries = EntriesOf(stored);
    const auto named = change.name ? Named(entries, *change.name) : entries.end();
    if (!change.item) {
        // An item already gone from the store needs no removal.
        if (named != entries.end())
            entries.erase(named);
    } else if (named == entries.end()) {
        entries.push_back({EntryText(CellsOf(*change.item)), change.item});
    } else if (change.column) {
        // Starts from the cells the store holds now and replaces just one. If another page changed
        // the slot while this one changed the state, both changes survive. The column must be
        // below ItemColumnCount.
        ItemCells cells = CellsOf(*named->item);
        cells[*change.column] = CellsOf(*change.item)[*change.column];
        // The entry's item is left as it was, since TextOf reads only the raw text.
        named->stored = EntryText(cells);
    } else {
        named->stored = EntryText(CellsOf(*change.item));
    }
    return TextOf(entries);
}

}  // namespace

KeptItems ReadKeptItems(std::u16string_view stored)
{
    KeptItems kept;
    for (Entry& entry : EntriesOf(stored)) {
        if (entry.item)
            kept.items.push_back(std::move(*entry.item));
        else
            ++kept.unreadable;
    }
    return kept;
}

std::optional<Message> KeptItemsMessage(const KeptItems& kept)
{
    if (!kept.unreadable)
        return std::nullopt;
    return MessageOf(ItemText("items-skipped"), u"", CountText(kept.unreadable));
}

std::u16string KeptItemsText(const ItemList& items)
{
    std::vector<std::u16string> elements;
    for (const Item& item : items)
        elements.push_back(EntryText(CellsOf(item)));
    return JsonArray(elements);
}

std::u16string WithItemChanges(std::u16string_view stored, std::span<const ItemChange> changes)
{
    std::u16string text(stored);
    // Order matters: after a rename from "A" to "B", a later change addressed to "B" finds the
    // entry only because the rename is already in the text.
    for (const ItemChange& change : changes)
        text = WithChange(text, change);
    return text;
}

std::u16string WithItemList(std::u16string_view stored, const ItemList& items)
{
    std::vector<Entry> entries;
    for (const Item& item : items)
        entries.push_back({EntryText(CellsOf(item)), item});
    // Readable entries are dropped here, the new list standing in for them; unreadable ones move
    // behind it in their old order.
    for (Entry& entry : EntriesOf(stored))
        if (!entry.item)
            entries.push_back(std::move(entry));
    return TextOf(entries);
}

}  // namespace planner
