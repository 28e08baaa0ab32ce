#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "planner/items.hpp"
#include "planner/message.hpp"

namespace planner {

// The player's items kept in a store as one text, by the kept builds' rules: a JSON array with an
// entry per item in the list's order, each an array of the item's cells as a table's row holds
// them, its figures as typed (at fault or not). Every change is made on the stored text as read
// just then and changes only what the player changed, so that two pages sharing a store never
// undo each other's changes; what a page cannot read it writes back exactly as it stood.
inline constexpr std::u16string_view KeptItemsKey = u"harnvel.items.v1";

// The items a stored text holds, each read by the list's rules against those before it, and how
// many entries could not be read (a whole text that is no list counted as one).
struct KeptItems {
    ItemList items;
    std::size_t unreadable = 0;
};

KeptItems ReadKeptItems(std::u16string_view stored);

// What a page says of the entries it could not read; none when it read them all.
std::optional<Message> KeptItemsMessage(const KeptItems& kept);

// The list alone as a store keeps it, so that a reader of the store gets it whole.
std::u16string KeptItemsText(const ItemList& items);

// One change the player made: the item of that name (none for one added) now stands as `item`
// (none for one removed), or only its cell `column` changed.
struct ItemChange {
    std::optional<std::u16string> name;
    std::optional<Item> item;
    std::optional<std::size_t> column;
};

// The stored text with the changes made one after another. A change to an item the store no
// longer holds adds the item as it now is.
std::u16string WithItemChanges(std::u16string_view stored, std::span<const ItemChange> changes);

// The stored text holding the list in place of the items it held, what it cannot read after it.
std::u16string WithItemList(std::u16string_view stored, const ItemList& items);

}  // namespace planner
