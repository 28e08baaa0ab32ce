/*
 * Works out changes to the stored list of builds as text in, text out, and leaves the writing
 * itself to the caller. Each change parses the text into entries, looks for its target among the
 * shown ones, and ends in Written, or in Unchanged when nothing is to be written. Entries stand
 * oldest first, so their index is their place by age. Undo finds entries again by their stored
 * text, since indices may have shifted by then.
 */
#include "planner/kept_builds.hpp"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <variant>

#include "planner/build_link.hpp"
#include "planner/json_text.hpp"
#include "planner/planner_texts.hpp"
#include "planner/visible_name.hpp"
#include "rules/utf16.hpp"

namespace planner {
namespace {

// One element of the stored array: its text as it stands there and, where it is read, its build.
struct Entry {
    // This is what gets written back, not a text made anew from `build`, so members that BuildOf
    // passes over survive.
    std::u16string stored;
    // None when BuildOf refuses the element; such an entry is counted as unreadable and cannot be
    // found by name.
    std::optional<KeptBuild> build;
};

// A name some page has saved. Before names had to be visible, a page took any one to
// LongestBuildName characters without a control character; those builds are the player's too.
bool IsStoredName(std::u16string_view name)
{
    // Asked only when reading; a name being saved must pass IsBuildName. The length is in UTF-16
    // units, so a surrogate pair counts as two.
    return !name.empty() && name.size() <= LongestBuildName && rules::IsWellFormed(name) && !HasControlCharacter(name);
}

std::optional<KeptBuild> BuildOf(std::u16string_view element)
{
    const std::optional<std::vector<JsonMember>> members = JsonObjectMembers(element);
    if (!members)
        return std::nullopt;
    std::optional<std::u16string> name;
    std::optional<std::u16string> list;
    // A later member overwrites even when it is no string: `{"name":"a","name":1}` ends with no
    // name, and the element is unreadable.
    for (const JsonMember& member : *members) {  // the last of a name counts, as in JSON.parse
        if (member.name == u"name")
            name = JsonStringValue(member.value);
        else if (member.name == u"texts")
            list = JsonStringValue(member.value);
    }
    if (!name || !list || !IsStoredName(*name))
        return std::nullopt;
    std::variant<BuildTexts, Refusal> texts = ReadTextList(*list);
    if (!std::holds_alternative<BuildTexts>(texts))
        return std::nullopt;
    return KeptBuild{std::move(*name), std::get<BuildTexts>(std::move(texts))};
}

// The texts go in as one string, so TextList's output is escaped here and BuildOf undoes it in
// reverse, JsonStringValue first and then ReadTextList.
std::u16string EntryText(const KeptBuild& build)
{
    return JsonObject({{u"name", JsonString(build.name)}, {u"texts", JsonString(TextList(build.texts))}});
}

std::vector<Entry> EntriesOf(std::u16string_view stored)
{
    std::vector<Entry> entries;
    for (std::u16string& element : StoredEntries(stored)) {
        // Must come before `element` is moved from on the next line.
        std::optional<KeptBuild> build = BuildOf(element);
        entries.push_back({std::move(element), std::move(build)});
    }
    return entries;
}

// The entries shown, newest first.
std::vector<std::size_t> ShownOf(const std::vector<Entry>& entries)
{
    std::vector<std::size_t> shown;
    // Walks back from the newest. The test runs before the step, so index 0 is still visited and
    // an empty list ends at once. Builds named a, b, a give the indices 2, 1: the older a is
    // passed over. Only entries with a build get into `shown`, so the comparison can dereference
    // them.
    for (std::size_t i = entries.size(); i-- > 0 && shown.size() < MostKeptBuilds;) {
        const std::optional<KeptBuild>& build = entries[i].build;
        if (build && std::none_of(shown.begin(), shown.end(),
                                  [&](std::size_t j) { return entries[j].build->name == build->name; }))
            shown.push_back(i);
    }
    return shown;
}

// Looks only among the shown builds, so one hidden by the limit or by a newer namesake is not
// replaced or deleted by name.
std::optional<std::size_t> ShownNamed(const std::vector<Entry>& entries, std::u16string_view name)
{
    const std::vector<std::size_t> shown = ShownOf(entries);
    const auto named =
        std::find_if(shown.begin(), shown.end(), [&](std::size_t i) { return entries[i].build->name == name; });
    return named == shown.end() ? std::nullopt : std::optional(*named);
}

KeptList ListOf(const std::vector<Entry>& entries)
{
    KeptList list;
    for (const std::size_t i : ShownOf(entries))
        list.builds.push_back(*entries[i].build);
    const auto readable = static_cast<std::size_t>(
        std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return e.build.has_value(); }));
    // With 53 entries, 2 of them unreadable and the other 51 all named differently, 50 are shown,
    // `unreadable` is 2 and `hidden` is 1.
    list.unreadable = entries.size() - readable;
    list.hidden = readable - list.builds.size();
    return list;
}

Message Said(std::string_view key, std::u16string_view name = {}, std::u16string_view figure = {})
{
    return MessageOf(PlannerTextOf(key), name, figure);
}

// Reads the list anew from `stored`, because the caller's entries may already be altered:
// UndoKeptChange has erased one by the time it refuses.
KeptChange Unchanged(std::u16string_view stored, Message message)
{
    return {std::nullopt, ReadKeptBuilds(stored), std::move(message), std::nullopt};
}

KeptChange Written(const std::vector<Entry>& entries, Message message, std::optional<KeptUndo> undo)
{
    // Takes every entry, shown or not, so that nothing leaves the store but what the change
    // erased.
    std::vector<std::u16string> elements;
    for (const Entry& entry : entries)
        elements.push_back(entry.stored);
    return {JsonArray(elements), ListOf(entries), std::move(message), std::move(undo)};
}

// Takes a shown build away, with what brings it back to the same place by age.
KeptUndo Removed(std::vector<Entry>& entries, std::size_t index)
{
    // The index must be that of an entry with a build. All the copies are made before the erase,
    // which shifts the later entries down. `older` takes in hidden and unreadable entries too, as
    // they also mark the place.
    KeptUndo undo;
    undo.removedName = entries[index].build->name;
    undo.removed = entries[index].stored;
    for (std::size_t i = 0; i < index; ++i)
        undo.older.push_back(entries[i].stored);
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(index));
    return undo;
}

std::u16string Decimal(std::size_t count)
{
    const std::string digits = std::to_string(count);
    return std::u16string(digits.begin(), digits.end());
}

}  // namespace

KeptList ReadKeptBuilds(std::u16string_view stored)
{
    return ListOf(EntriesOf(stored));
}

std::vector<Message> KeptStartMessages(const KeptList& list)
{
    std::vector<Message> messages;
    if (list.unreadable)
        messages.push_back(Said("stored-skipped", u"", Decimal(list.unreadable)));
    if (list.hidden)
        messages.push_back(Said("stored-hidden", u"", Decimal(list.hidden)));
    return messages;
}

std::u16string DefaultBuildName(const LocalTime& now)
{
    char text[64];
    // Names go down to the second, so two unnamed saves within the same second share a name and
    // the later replaces the earlier.
    const int length = std::snprintf(text, sizeof text, "%d-%02d-%02d %02d:%02d:%02d", now.year, now.month, now.day,
                                     now.hour, now.minute, now.second);
    return std::u16string(text, text + length);
}

KeptChange SaveBuild(std::u16string_view stored, std::u16string_view typedName, const BuildTexts& texts,
                     const LocalTime& now)
{
    const std::u16string_view typed = WithoutOuterSpaces(typedName);
    const KeptBuild build{typed.empty() ? DefaultBuildName(now) : std::u16string(typed), texts};
    // Checked for the default name as well as a typed one.
    if (!IsBuildName(build.name))
        return Unchanged(stored, Said("name-refused"));
    // One text its field cannot hold refuses the whole save, before the entries are touched.
    for (std::size_t i = 0; i < InputCount; ++i)
        if (!FieldCanHold(InputField(i), texts[i]))
            return Unchanged(stored, Said("unsaved-text"));

    std::vector<Entry> entries = EntriesOf(stored);
    std::optional<KeptUndo> undo;
    Message message;
    // The same name is looked for first: with 50 shown and this name among them, only its old
    // build goes and no other is dropped.
    if (const std::optional<std::size_t> same = ShownNamed(entries, build.name)) {
        undo = Removed(entries, *same);
        message = Said("replaced", build.name);
    } else if (const std::vector<std::size_t> shown = ShownOf(entries); shown.size() == MostKeptBuilds) {
        // ShownOf lists the newest first, so the last is the oldest shown. Hidden and unreadable
        // entries stay, so the store can hold more than MostKeptBuilds.
        undo = Removed(entries, shown.back());
        message = Said("dropped", build.name, undo->removedName);
    } else {
        message = Said("saved", build.name);
    }
    // Goes to the end as the newest, so a replaced build does not keep its old place.
    entries.push_back({EntryText(build), build});
    // A plain save took nothing away and offers no undo.
    if (undo) {
        undo->addedName = build.name;
        undo->added = entries.back().stored;
    }
    return Written(entries, std::move(message), std::move(undo));
}

KeptChange DeleteBuild(std::u16string_view stored, std::u16string_view name)
{
    std::vector<Entry> entries = EntriesOf(stored);
    const std::optional<std::size_t> index = ShownNamed(entries, name);
    if (!index)
        return Unchanged(stored, Said("delete-gone", name));
    // An older build that was hidden under the same name may be shown from now on.
    KeptUndo undo = Removed(entries, *index);
    return Written(entries, Said("deleted", name), std::move(undo));
}

KeptChange UndoKeptChange(std::u16string_view stored, const KeptUndo& undo)
{
    std::vector<Entry> entries = EntriesOf(stored);
    if (!undo.added.empty()) {
        // Searches from the newest end, so of equal texts the latest goes. When the entry is no
        // longer in the store, the undo carries on without it.
        const auto added =
            std::find_if(entries.rbegin(), entries.rend(), [&](const Entry& e) { return e.stored == undo.added; });
        // The base() of a reverse iterator points one past its element, hence the step before the
        // conversion.
        if (added != entries.rend())
            entries.erase(std::next(added).base());
    }
    // Must follow the erase: after a replace the added build has this very name and would block
    // its own undo.
    if (ShownNamed(entries, undo.removedName))
        return Unchanged(stored, Said("undo-taken", undo.removedName));
    // Its place is before the first entry that was not older than it: one newer then, or one
    // saved since.
    const auto place = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) {
        // With a and b older and a, b, d stored now, the first text not among the older ones is d,
        // so the build returns between b and d. If all are older, it goes to the end.
        return std::find(undo.older.begin(), undo.older.end(), e.stored) == undo.older.end();
    });
    entries.insert(place, Entry{undo.removed, BuildOf(undo.removed)});
    // A delete saved nothing; a replace saved the same name; a drop saved another.
    const Message message = undo.added.empty() ? Said("undone-delete", undo.removedName)
                            : undo.addedName == undo.removedName
                                ? Said("undone-replace", undo.removedName)
                                : Said("undone-drop", undo.addedName, undo.removedName);
    return Written(entries, message, std::nullopt);
}

// The list that came with the failed change shows it as done; this one shows what `stored` holds.
KeptChange KeptWriteFailed(std::u16string_view stored)
{
    return Unchanged(stored, Said("storage-refused"));
}

}  // namespace planner
