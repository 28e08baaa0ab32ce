/*
 * Judges an item by the rules of its list and by what its fields take. ListFaultOf weighs name,
 * slot and state against the other items; FigureFaultOf tests one text by its control's limits,
 * and FirstFigureFault runs that over the figures in column order. Each stops at the first fault,
 * so the order of the tests decides which message appears.
 */
#include "planner/item_rules.hpp"

#include <algorithm>
#include <string>

#include "calc/errors.hpp"
#include "calc/parse_number.hpp"
#include "commands/field_controls.hpp"
#include "layout/layout_table.hpp"
#include "planner/count_text.hpp"
#include "planner/item_columns.hpp"
#include "planner/item_texts.hpp"
#include "planner/visible_name.hpp"

namespace planner {
namespace {

ItemFault At(std::size_t column, std::u16string_view reason)
{
    return {column, std::u16string(reason)};
}

// Tabs and line breaks count, as do the Unicode line and paragraph separators, which lie outside
// the two control ranges.
bool IsControl(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

}  // namespace

// The others must leave out the item under test, or it would clash with its own name.
std::optional<ItemFault> ListFaultOf(const Item& item, std::span<const Item> others)
{
    if (others.size() >= MostItems)
        return ItemFault{std::nullopt, std::u16string(ItemText("items-too-many"))};
    if (!IsVisibleName(item.name, LongestItemName))
        return At(NameColumn, ItemText("name-refused"));
    if (std::any_of(others.begin(), others.end(), [&](const Item& other) { return other.name == item.name; }))
        return At(NameColumn, ItemText("name-taken"));
    if (!IsVisibleName(item.slot, LongestSlotName))
        return At(SlotColumn, ItemText("slot-refused"));
    // Starts from the item's own slot, so the count is that of the list with the item in it. With
    // MostSlots slots in use, repeating one passes and a new one makes MostSlots + 1.
    std::vector<std::u16string_view> slots{item.slot};
    for (const Item& other : others)
        if (std::find(slots.begin(), slots.end(), other.slot) == slots.end())
            slots.push_back(other.slot);
    if (slots.size() > MostSlots)
        return At(SlotColumn, ItemText("slots-too-many"));
    const auto wornBeside = std::count_if(others.begin(), others.end(), [&](const Item& other) {
        return other.slot == item.slot && IsWornNow(other.state);
    });
    // Only the others were counted, so reaching the limit already leaves no room for this item.
    if (IsWornNow(item.state) && static_cast<std::size_t>(wornBeside) >= MostWornInSlot)
        return At(StateColumn, ItemText("worn-too-many"));
    return std::nullopt;
}

FigureFault FigureFaultOf(calc::Field field, std::u16string_view text, const calc::TFormatSettings& settings)
{
    const layout::Control& control = layout::ControlNamed(commands::ControlOf(field));
    if (text.size() > static_cast<std::size_t>(control.maxLength))
        return FigureFault::TooLong;
    // An empty text passes this test, while a sign or a decimal separator does not.
    if (control.numbersOnly && !std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; }))
        return FigureFault::NotDigits;
    if (std::any_of(text.begin(), text.end(), IsControl))
        return FigureFault::NotHeld;
    // An item need not give every figure, so an empty text is accepted before ParseNumber sees it.
    if (text.empty())
        return FigureFault::None;
    try {
        // The value is dropped; only whether the conversion raises EConvertError matters.
        calc::ParseNumber(text, settings);
    } catch (const calc::EConvertError&) {
        return FigureFault::NotANumber;
    }
    return FigureFault::None;
}

std::optional<ItemFault> FirstFigureFault(const Item& item, const calc::TFormatSettings& settings)
{
    for (std::size_t i = 0; i < InputCount; ++i) {
        const calc::Field field = FigureColumns()[i].field;
        const std::size_t column = FirstFigureColumn + i;
        switch (FigureFaultOf(field, item.gives[InputIndex(field)], settings)) {
        case FigureFault::None: break;
        case FigureFault::TooLong: {
            const int limit = layout::ControlNamed(commands::ControlOf(field)).maxLength;
            return At(column, Filled(ItemText("figure-too-long"), u"", CountText(static_cast<std::uint64_t>(limit))));
        }
        case FigureFault::NotDigits: return At(column, ItemText("figure-digits"));
        case FigureFault::NotHeld: return At(column, ItemText("figure-unheld"));
        case FigureFault::NotANumber: return At(column, ItemText("figure-not-number"));
        }
    }
    return std::nullopt;
}

// Looks at the figures alone; a taken name or a full slot does not count here.
bool IsFaulty(const Item& item, const calc::TFormatSettings& settings)
{
    return FirstFigureFault(item, settings).has_value();
}

std::u16string FaultMessage(const ItemFault& fault)
{
    // A fault of the whole item, such as a full list, has no caption to put first.
    if (!fault.column)
        return fault.reason;
    return Filled(ItemText("fault-field"), ColumnCaption(*fault.column), u"") + fault.reason;
}

}  // namespace planner
