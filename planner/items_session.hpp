#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/format_settings.hpp"
#include "planner/build_texts.hpp"
#include "planner/item_link.hpp"
#include "planner/item_store.hpp"
#include "planner/items.hpp"
#include "planner/link_opening.hpp"
#include "planner/message.hpp"
#include "planner/one_swaps.hpp"
#include "planner/outcome.hpp"
#include "planner/set_texts.hpp"

namespace planner {

// A search for the front end to run over the list and A as they stand, numbered: one of a lower
// number is superseded, and what it found no longer stands for the list.
struct SearchOrder {
    std::uint64_t run;
    ItemList items;
    BuildTexts a;
    calc::TFormatSettings settings;
};

// What the items' sections show before any search: the line that says what they are of (or why
// they show nothing), and the one swaps, each candidate's figures "—" after a "계산" that wrote
// no lbl29.
struct ItemsShown {
    std::u16string status;
    std::vector<OneSwap> swaps;
};

// What a step says, and whether it was refused: the list then stands as it was.
struct StepSaid {
    Message message;
    bool refused = false;
};

// What the items' section knows between the player's steps: the list and whether it is the kept
// one or one a link opened, the changes not yet written to the store, A as the window's last
// "계산" began, and the number of the search that is current. Every change of the list, of A or
// of the separator supersedes the search before it.
class ItemsSession {
public:
    const ItemList& Items() const { return items_; }
    const calc::TFormatSettings& Settings() const { return settings_; }

    // The separator the page reads figures with now.
    void SetSettings(const calc::TFormatSettings& settings);

    // The kept list at start, unless a link's list came first; what to say of entries it could not read.
    std::optional<Message> Start(std::u16string_view stored);

    // The player's steps on the list. One the list's rules refuse leaves the list as it was and
    // says why; a figure is taken as typed, and an item giving one at fault fails in every set.
    std::optional<Message> Add();
    std::optional<Message> Edit(std::u16string_view name, std::size_t column, std::u16string_view text);
    void Remove(std::u16string_view name);
    // Replaces the list with a table's, or says the table's first fault.
    StepSaid Import(std::u16string_view table);
    std::u16string Table() const;

    // Opens a link as OpenLink does; a "v=2" link's list replaces the page's, which then is
    // kept only when the player edits it or keeps it.
    std::optional<LinkOpening> OpenLink(std::u16string_view fragment);
    bool FromLink() const { return fromLink_; }
    Message Keep();
    // The kept list in place of a link's, with what could not be read.
    std::vector<Message> Restore(std::u16string_view stored);

    // The fragment to share: "v=2" with the list where it fits, the builds alone when the list is empty.
    SharedFragment Share(const BuildTexts& a, const BuildTexts& b) const;

    // The stored text with the changes not yet written, made on it as the front end read it just
    // now; none when there is nothing to write. Once it is written the changes are kept; when the
    // store refuses it they wait for the next write, and the page keeps them meanwhile.
    std::optional<std::u16string> StoreText(std::u16string_view stored) const;
    void Written();
    // Another page changed the store: the kept list as it now stands, unless this page shows a
    // link's or has changes of its own to write. Whether the list changed.
    bool StoreChanged(std::u16string_view stored);

    // The window's "계산" began with these texts.
    void WindowCalculated(const BuildTexts& began);

    ItemsShown Shown();

    std::uint64_t Run() const { return run_; }
    // The search for the list and A now; none when there is no A or no item.
    std::optional<SearchOrder> Search() const;

    // Wearing one of the sets of the current search: the texts for the window's fields, and the
    // list with the set's items worn, kept as the player's change. None for a set of a search
    // superseded, or one the window's fields cannot hold.
    std::optional<BuildTexts> Wear(std::uint64_t run, const SetChoice& set);

private:
    bool Ready() const;
    void Changed();
    void Edited(ItemChange change);
    const ItemSets& Sets();

    ItemList items_;
    calc::TFormatSettings settings_;
    bool fromLink_ = false;
    bool wholeList_ = false;  // the list replaced whole: the store takes it whole
    std::vector<ItemChange> pending_;
    std::optional<BuildTexts> a_;
    Outcome aOutcome_;
    std::uint64_t run_ = 0;
    std::shared_ptr<const ItemSets> sets_;  // of the current run, made when first needed
};

}  // namespace planner
