/*
 * Keeps the page's list, its unwritten changes and the current search in step. An edit goes
 * through the list's rules and then Edited, which records it for the store and supersedes the
 * search through Changed. What the store is owed is either the whole list or the single changes in
 * pending_. StoreText builds the new text without clearing either, so Written must follow a
 * successful write. While fromLink_ is set, nothing is owed.
 */
#include "planner/items_session.hpp"

#include <algorithm>
#include <utility>
#include <variant>

#include "planner/build_link.hpp"
#include "planner/count_text.hpp"
#include "planner/item_columns.hpp"
#include "planner/item_rules.hpp"
#include "planner/item_table.hpp"
#include "planner/item_texts.hpp"
#include "planner/percent_text.hpp"
#include "planner/set_wearing.hpp"

namespace planner {
namespace {

Message Said(std::u16string_view text)
{
    return {MessagePiece{std::u16string(text), false}};
}

ItemList::iterator Named(ItemList& items, std::u16string_view name)
{
    return std::find_if(items.begin(), items.end(), [&](const Item& item) { return item.name == name; });
}

// "장비 1", "장비 2", …: the first not taken.
std::u16string FreeName(const ItemList& items)
{
    // Gaps are filled first: with numbers 1 and 3 taken, the name gets 2. The loop ends because
    // the list is finite.
    for (std::uint64_t n = 1;; ++n) {
        std::u16string name = Filled(ItemText("new-item"), u"", CountText(n));
        if (std::none_of(items.begin(), items.end(), [&](const Item& item) { return item.name == name; }))
            return name;
    }
}

// A set holds one choice index per slot. For slots with 3 and 2 choices, {2, 1} passes, while {3,
// 0} and {2} do not.
bool IsSetOf(const SetSpace& space, const SetChoice& set)
{
    if (set.size() != space.Slots().size())
        return false;
    for (std::size_t s = 0; s < set.size(); ++s)
        if (set[s] >= space.Slots()[s].choices.size())
            return false;
    return true;
}

}  // namespace

void ItemsSession::SetSettings(const calc::TFormatSettings& settings)
{
    // Only the separator is compared, so a call that leaves it alone does not supersede a running
    // search.
    if (settings.DecimalSeparator == settings_.DecimalSeparator)
        return;
    settings_ = settings;
    // A's texts are read again with it: they may not be numbers any more.
    if (a_)
        aOutcome_ = Calculate(*a_, settings_);
    Changed();
}

std::optional<Message> ItemsSession::Start(std::u16string_view stored)
{
    // Read even when a link's list stays in place, because the message about unreadable entries is
    // still due.
    KeptItems kept = ReadKeptItems(stored);
    if (!fromLink_) {
        items_ = std::move(kept.items);
        Changed();
    }
    return KeptItemsMessage(kept);
}

std::optional<Message> ItemsSession::Add()
{
    // A new item takes the last item's slot, or the first numbered slot name when the list is
    // empty.
    Item item{FreeName(items_), items_.empty() ? Filled(ItemText("new-slot"), u"", CountText(1)) : items_.back().slot,
              ItemState::Candidate, {}};
    if (const std::optional<ItemFault> fault = ListFaultOf(item, items_))
        return Said(FaultMessage(*fault));
    items_.push_back(item);
    // No name marks the change as an addition.
    Edited({std::nullopt, std::move(item), std::nullopt});
    return std::nullopt;
}

std::optional<Message> ItemsSession::Edit(std::u16string_view name, std::size_t column, std::u16string_view text)
{
    const auto at = Named(items_, name);
    if (at == items_.end() || column >= ItemColumnCount)
        return std::nullopt;
    Item edited = *at;
    if (column == NameColumn) {
        edited.name = text;
    } else if (column == SlotColumn) {
        edited.slot = text;
    } else if (column == StateColumn) {
        const std::optional<ItemState> state = ItemStateNamed(text);
        if (!state)
            return Said(FaultMessage({StateColumn, std::u16string(ItemText("state-unknown"))}));
        edited.state = *state;
    } else {
        edited.gives[InputIndex(FigureColumns()[column - FirstFigureColumn].field)] = text;
    }
    if (column < FirstFigureColumn) {
        // The item must not be compared with itself, or its own name would count as taken. Figure
        // columns skip this check because the list's rules do not read them.
        ItemList others = items_;
        others.erase(others.begin() + (at - items_.begin()));
        if (const std::optional<ItemFault> fault = ListFaultOf(edited, others))
            return Said(FaultMessage(*fault));
    }
    // An edit that changes nothing leaves the store and the current search alone.
    if (edited == *at)
        return std::nullopt;
    *at = edited;
    // Recorded under the name the item had before the edit, which is how the stored text still
    // knows it when the edit is a rename.
    Edited({std::u16string(name), std::move(edited), column});
    return std::nullopt;
}

void ItemsSession::Remove(std::u16string_view name)
{
    const auto at = Named(items_, name);
    if (at == items_.end())
        return;
    items_.erase(at);
    Edited({std::u16string(name), std::nullopt, std::nullopt});
}

StepSaid ItemsSession::Import(std::u16string_view table)
{
    std::variant<ItemList, std::u16string> read = ReadItemTable(table, settings_);
    if (const std::u16string* fault = std::get_if<std::u16string>(&read))
        return {Said(*fault), true};
    items_ = std::get<ItemList>(std::move(read));
    fromLink_ = false;
    wholeList_ = true;
    // The whole list will be written, so single changes recorded against the old one no longer
    // apply.
    pending_.clear();
    Changed();
    return {MessageOf(ItemText("items-imported"), u"", CountText(items_.size()))};
}

std::u16string ItemsSession::Table() const
{
    return ItemTable(items_);
}

std::optional<LinkOpening> ItemsSession::OpenLink(std::u16string_view fragment)
{
    std::optional<LinkOpening> opening = planner::OpenLink(fragment, settings_);
    // A link that carries only builds leaves the page's list and its unwritten changes as they
    // are.
    if (opening && opening->items) {
        items_ = *opening->items;
        fromLink_ = true;
        wholeList_ = false;
        pending_.clear();
        Changed();
    }
    return opening;
}

Message ItemsSession::Keep()
{
    // Only marks a link's list for writing; the text itself comes from StoreText. For a list that
    // is not a link's, the pending changes simply stay due.
    if (fromLink_) {
        fromLink_ = false;
        wholeList_ = true;
    }
    return Said(ItemText("items-kept"));
}

std::vector<Message> ItemsSession::Restore(std::u16string_view stored)
{
    KeptItems kept = ReadKeptItems(stored);
    items_ = std::move(kept.items);
    fromLink_ = false;
    wholeList_ = false;
    // The list now equals the stored one, so changes not yet written are given up.
    pending_.clear();
    Changed();
    std::vector<Message> said{Said(ItemText("items-restored"))};
    if (std::optional<Message> unread = KeptItemsMessage(kept))
        said.push_back(std::move(*unread));
    return said;
}

SharedFragment ItemsSession::Share(const BuildTexts& a, const BuildTexts& b) const
{
    if (items_.empty())
        return {LinkFragment(a, b), true};
    return ShareFragment(a, b, items_);
}

std::optional<std::u16string> ItemsSession::StoreText(std::u16string_view stored) const
{
    if (fromLink_ || (!wholeList_ && pending_.empty()))
        return std::nullopt;
    return wholeList_ ? WithItemList(stored, items_) : WithItemChanges(stored, pending_);
}

void ItemsSession::Written()
{
    wholeList_ = false;
    pending_.clear();
}

bool ItemsSession::StoreChanged(std::u16string_view stored)
{
    if (fromLink_ || wholeList_ || !pending_.empty())
        return false;
    KeptItems kept = ReadKeptItems(stored);
    // When the store holds the same list, the run number stays and a search under way remains
    // current.
    if (kept.items == items_)
        return false;
    items_ = std::move(kept.items);
    Changed();
    return true;
}

void ItemsSession::WindowCalculated(const BuildTexts& began)
{
    a_ = began;
    aOutcome_ = Calculate(began, settings_);
    Changed();
}

// True only when a_ is set, so callers that check this may dereference it and call Sets.
bool ItemsSession::Ready() const
{
    return a_ && aOutcome_.results[Expected].has_value();
}

ItemsShown ItemsSession::Shown()
{
    ItemsShown shown;
    if (!a_) {
        shown.status = ItemText("items-waiting");
        return shown;
    }
    if (!Ready()) {
        shown.status = ItemText("items-cleared");
        for (const Item& item : items_)
            if (item.state == ItemState::Candidate)
                shown.swaps.push_back({item.name, u"", std::u16string(NoFigure), std::u16string(NoFigure), {}});
        return shown;
    }
    shown.swaps = OneSwaps(Sets(), aOutcome_);
    if (shown.swaps.empty())
        shown.status = ItemText("no-swaps");
    return shown;
}

std::optional<SearchOrder> ItemsSession::Search() const
{
    if (!Ready() || items_.empty())
        return std::nullopt;
    return SearchOrder{run_, items_, *a_, settings_};
}

std::optional<BuildTexts> ItemsSession::Wear(std::uint64_t run, const SetChoice& set)
{
    // The run is compared first: a set is just indices, which would pick other items once the list
    // has changed.
    if (run != run_ || !Ready() || !IsSetOf(Sets().Space(), set))
        return std::nullopt;
    std::optional<Wearing> wearing = planner::Wear(Sets(), set);
    if (!wearing)
        return std::nullopt;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        // Items are paired by index, so wearing->items must keep the order and length of items_.
        if (wearing->items[i].state == items_[i].state)
            continue;
        items_[i].state = wearing->items[i].state;
        // Recorded as a change of the state cell alone, so the item's other cells in the store are
        // kept. Each one raises run_, so once a state has changed, a second call with the same run
        // gives none.
        Edited({items_[i].name, items_[i], StateColumn});
    }
    return std::move(wearing->texts);
}

// The number and the cached sets go together, since the sets are built from the list, A and the
// settings. Call it after those members have their new values.
void ItemsSession::Changed()
{
    ++run_;
    sets_.reset();
}

void ItemsSession::Edited(ItemChange change)
{
    if (fromLink_) {
        // The first edit makes a link's list the player's own, and the store, which holds a
        // different list, must then take it whole.
        fromLink_ = false;
        wholeList_ = true;
    }
    // A list due to be written whole already contains this change. After an import and two edits,
    // pending_ is still empty.
    if (!wholeList_)
        pending_.push_back(std::move(change));
    Changed();
}

// Needs a_ to be set. The reference holds only until the next Changed, which drops this session's
// share of the sets.
const ItemSets& ItemsSession::Sets()
{
    if (!sets_)
        sets_ = std::make_shared<const ItemSets>(items_, *a_, settings_);
    return *sets_;
}

}  // namespace planner
