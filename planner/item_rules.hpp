#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calc/field_texts.hpp"
#include "calc/format_settings.hpp"
#include "planner/items.hpp"

namespace planner {

// Why an item cannot stand as it is: the column at fault (none for the item as a whole) and
// what the player is told.
struct ItemFault {
    std::optional<std::size_t> column;
    std::u16string reason;
};

// The first fault of the item's place in the list beside `others`, the rest of the list, checked
// column by column: too many items, its name (visible, unique), its slot (visible, at most
// MostSlots slots), its state (at most MostWornInSlot worn or fixed in a slot).
std::optional<ItemFault> ListFaultOf(const Item& item, std::span<const Item> others);

// What is wrong with a text an item gives to a field: longer than the field holds, not digits in a
// field that takes digits only, a character no field takes, or not a number with the settings'
// separator. An empty text gives 0 and is never at fault.
enum class FigureFault { None, TooLong, NotDigits, NotHeld, NotANumber };
FigureFault FigureFaultOf(calc::Field field, std::u16string_view text, const calc::TFormatSettings& settings);

// The first figure at fault in the window's tab order.
std::optional<ItemFault> FirstFigureFault(const Item& item, const calc::TFormatSettings& settings);

// Whether the item gives a figure at fault, so that every set holding it fails.
bool IsFaulty(const Item& item, const calc::TFormatSettings& settings);

// A fault as the list's editor says it: "'슬롯': …", or the reason alone for the whole item.
std::u16string FaultMessage(const ItemFault& fault);

}  // namespace planner
