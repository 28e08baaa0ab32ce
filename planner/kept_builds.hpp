#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "planner/build_texts.hpp"
#include "planner/message.hpp"

namespace planner {

// Builds the player keeps, stored as one text: a JSON array of {"name": …, "texts": …}, oldest
// first, each build's texts as TextList writes them. Every change is made on the stored text as
// read just then and changes only what the player asked for, so that two pages sharing a store
// never undo each other's changes; what a page cannot read, it writes back exactly as it stood.
inline constexpr std::u16string_view KeptBuildsKey = u"harnvel.builds.v1";
inline constexpr std::size_t MostKeptBuilds = 50;

struct KeptBuild {
    std::u16string name;
    BuildTexts texts;

    bool operator==(const KeptBuild&) const = default;
};

// What a stored text shows: its newest MostKeptBuilds readable builds, one to a name (the newest
// of that name), newest first. The rest are kept in the store as they are and never counted.
struct KeptList {
    std::vector<KeptBuild> builds;
    std::size_t unreadable = 0;  // entries no rule reads, a whole text that is no list counted as one
    std::size_t hidden = 0;      // readable ones beyond the newest MostKeptBuilds or under a newer one's name
};

KeptList ReadKeptBuilds(std::u16string_view stored);

// What a page says when it opens with the list: how many builds it skipped and why, each in a
// message of its own; none when it shows every one.
std::vector<Message> KeptStartMessages(const KeptList& list);

// The local date and time of the front end's clock.
struct LocalTime {
    int year;
    int month;
    int day;
    int hour;
    int minute;
    int second;
};

// The name a build is saved under when the player gives none: "YYYY-MM-DD HH:MM:SS".
std::u16string DefaultBuildName(const LocalTime& now);

// What brings back a build that a change took away (the one replaced, dropped or deleted), in
// its place by age, and takes away the build that change saved, if any. It holds entries as they
// were stored, so that it finds them again whatever another page changed in between.
struct KeptUndo {
    std::u16string removedName;
    std::u16string removed;
    std::vector<std::u16string> older;  // the entries older than the removed one at the time
    std::u16string addedName;           // empty for a delete
    std::u16string added;

    bool operator==(const KeptUndo&) const = default;
};

// A change to the stored list: the text to write (none where nothing changes), the list once it
// is written, what to say, and the undo the front end offers until its next change or a reload.
// A write that fails changes nothing: the front end then shows KeptWriteFailed instead.
struct KeptChange {
    std::optional<std::u16string> stored;
    KeptList list;
    Message message;
    std::optional<KeptUndo> undo;
};

// Saves the texts under the typed name without its outer spaces, or under the default name for
// `now` when that leaves nothing. A build of that name that is shown is replaced; otherwise,
// with MostKeptBuilds shown, the oldest shown is dropped. Both say so and can be undone.
KeptChange SaveBuild(std::u16string_view stored, std::u16string_view typedName, const BuildTexts& texts,
                     const LocalTime& now);

// Takes away the shown build of that name; can be undone.
KeptChange DeleteBuild(std::u16string_view stored, std::u16string_view name);

// Undoes a change on the stored text as it is now; refused when a shown build has taken the
// name of the one it would bring back.
KeptChange UndoKeptChange(std::u16string_view stored, const KeptUndo& undo);

// What shows when the store refused to write a change: the stored list as it is, and that
// nothing was saved.
KeptChange KeptWriteFailed(std::u16string_view stored);

}  // namespace planner
