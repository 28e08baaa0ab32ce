/*
 * Works out a set's field texts as A's values plus what its choices change. The constructor parses
 * each item once and stores, for every choice of every slot, the difference from the items worn
 * now; TextsOf then only adds up one stored difference per slot. The sums stay in ExactDecimal
 * until the final text, so adding the slots brings in no binary rounding. A choice's index here
 * must match its index in the SetSpace, which is why both loops follow the space's order.
 */
#include "planner/set_texts.hpp"

#include <utility>

#include "commands/field_controls.hpp"
#include "layout/layout_table.hpp"
#include "planner/item_rules.hpp"

namespace planner {
namespace {

// What the items give to each field, exactly; none for an item at fault.
std::optional<std::array<ExactDecimal, InputCount>> ValuesOf(const Item& item, const calc::TFormatSettings& settings)
{
    if (IsFaulty(item, settings))
        return std::nullopt;
    std::array<ExactDecimal, InputCount> values;
    // A field the item leaves empty keeps its default value and adds nothing.
    for (std::size_t i = 0; i < InputCount; ++i)
        if (!item.gives[i].empty())
            values[i] = ExactDecimal::Of(item.gives[i], settings);
    return values;
}

std::size_t LimitOf(std::size_t field)
{
    return static_cast<std::size_t>(layout::ControlNamed(commands::ControlOf(InputField(field))).maxLength);
}

}  // namespace

ItemSets::ItemSets(ItemList items, BuildTexts a, calc::TFormatSettings settings)
    : items_(std::move(items)), a_(std::move(a)), settings_(settings), space_(items_)
{
    for (std::size_t i = 0; i < InputCount; ++i) {
        aValues_[i] = ExactDecimal::Of(a_[i], settings_);
        limits_[i] = LimitOf(i);
    }
    // Indexed by list position, the way slots and choices name their items.
    std::vector<std::optional<std::array<ExactDecimal, InputCount>>> values;
    for (const Item& item : items_)
        values.push_back(ValuesOf(item, settings_));

    for (const Slot& slot : space_.Slots()) {
        bool wornFaulty = false;
        std::array<ExactDecimal, InputCount> worn;
        for (const std::size_t item : slot.worn) {
            // One faulty worn item marks every choice of its slot, even the one worn now.
            wornFaulty = wornFaulty || !values[item];
            for (std::size_t i = 0; values[item] && i < InputCount; ++i)
                worn[i] = worn[i] + (*values[item])[i];
        }
        std::vector<Change>& changes = changes_.emplace_back();
        for (const std::vector<std::size_t>& choice : slot.choices) {
            Change& change = changes.emplace_back();
            // Without the worn items' figures nothing that swaps one can be worked out.
            change.faulty = wornFaulty;
            std::array<ExactDecimal, InputCount> gives;
            for (const std::size_t item : choice) {
                change.faulty = change.faulty || !values[item];
                for (std::size_t i = 0; values[item] && i < InputCount; ++i)
                    gives[i] = gives[i] + (*values[item])[i];
            }
            // If the worn items give 10 and the choice gives 25, the stored change is 15. Fields
            // that come out equal stay empty, so the choice worn now changes no field.
            for (std::size_t i = 0; i < InputCount; ++i)
                if (ExactDecimal more = gives[i] - worn[i]; !more.IsZero())
                    change.more[i] = std::move(more);
        }
    }
}

SetTexts ItemSets::TextsOf(const SetChoice& set) const
{
    // Starts from A's own texts, so a field that no choice changes keeps exactly what was typed.
    // When faulty is set, the texts lack the faulty items' figures and do not describe the set.
    SetTexts out{a_, false, false};
    std::array<std::optional<ExactDecimal>, InputCount> more;
    for (std::size_t s = 0; s < changes_.size(); ++s) {
        const Change& change = changes_[s][set[s]];
        out.faulty = out.faulty || change.faulty;
        for (std::size_t i = 0; i < InputCount; ++i)
            if (change.more[i])
                more[i] = more[i] ? *more[i] + *change.more[i] : *change.more[i];
    }
    for (std::size_t i = 0; i < InputCount; ++i) {
        // Changes can also cancel between slots, such as 5 more in one and 5 less in another; the
        // typed text then stays instead of being written anew.
        if (!more[i] || more[i]->IsZero())
            continue;
        out.texts[i] = (aValues_[i] + *more[i]).Text(settings_.DecimalSeparator);
        // Only rewritten fields are measured against their control's limit. A text that is too
        // long is still returned whole, with the flag telling the caller.
        out.tooLong = out.tooLong || out.texts[i].size() > limits_[i];
    }
    return out;
}

}  // namespace planner
