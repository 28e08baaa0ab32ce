/*
 * Groups a list's items by slot, works out the choices each slot allows, and numbers the sets made
 * by taking one choice per slot. The constructor does all the building; the other methods only
 * read the slots. At and Advance must agree on the last slot being the fastest to change, since a
 * search jumps to an index with one and walks on in the same order.
 */
#include "planner/set_space.hpp"

#include <algorithm>
#include <limits>

namespace planner {
namespace {

// Every way to take `count` of `from`, in lexicographic order, each merged with `always`.
void Combinations(const std::vector<std::size_t>& from, std::size_t count, const std::vector<std::size_t>& always,
                  std::vector<std::vector<std::size_t>>& out)
{
    // From {1, 4, 6}, two at a time with 3 always worn, the results are {1, 3, 4}, {1, 3, 6} and
    // {3, 4, 6}. A count of zero gives one choice, the fixed items alone.
    std::vector<std::size_t> picked;
    // The lambda receives itself as an argument because it cannot name itself to recurse.
    const auto pick = [&](const auto& self, std::size_t start) -> void {
        if (picked.size() == count) {
            std::vector<std::size_t> choice = always;
            choice.insert(choice.end(), picked.begin(), picked.end());
            std::sort(choice.begin(), choice.end());
            out.push_back(std::move(choice));
            return;
        }
        for (std::size_t i = start; i < from.size(); ++i) {
            picked.push_back(from[i]);
            self(self, i + 1);
            picked.pop_back();
        }
    };
    pick(pick, 0);
}

}  // namespace

SetSpace::SetSpace(const ItemList& items)
{
    std::vector<std::vector<std::size_t>> members;  // each slot's items, set-aside ones left out
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto slot = std::find_if(slots_.begin(), slots_.end(), [&](const Slot& s) { return s.name == items[i].slot; });
        if (slot == slots_.end()) {
            slots_.push_back({items[i].slot, {}, {}, 0});
            members.emplace_back();
            // Taken again after the insertion, which may have moved the slots and left the old
            // iterator dangling.
            slot = slots_.end() - 1;
        }
        const auto s = static_cast<std::size_t>(slot - slots_.begin());
        if (IsWornNow(items[i].state))
            slot->worn.push_back(i);
        if (items[i].state != ItemState::Excluded)
            members[s].push_back(i);
    }
    // One is the product over no slots: an empty list has a single set, which wears nothing.
    count_ = 1;
    for (std::size_t s = 0; s < slots_.size(); ++s) {
        Slot& slot = slots_[s];
        if (slot.worn.empty()) {
            // The empty choice stands first, so index 0 leaves the slot bare.
            slot.choices.push_back({});
            for (const std::size_t item : members[s])
                slot.choices.push_back({item});
        } else {
            std::vector<std::size_t> fixed;
            std::vector<std::size_t> free;
            for (const std::size_t item : members[s])
                (items[item].state == ItemState::Fixed ? fixed : free).push_back(item);
            // Fixed items must count as worn now, or this unsigned subtraction could wrap. With
            // two worn, one of them fixed, and three free items, one of the three is picked,
            // giving three choices.
            Combinations(free, slot.worn.size() - fixed.size(), fixed, slot.choices);
        }
        // Both sides hold ascending list positions, so equal items compare equal as vectors.
        slot.wornChoice = static_cast<std::size_t>(
            std::find(slot.choices.begin(), slot.choices.end(), slot.worn) - slot.choices.begin());
        const std::uint64_t ways = slot.choices.size();
        // Dividing first detects overflow without causing it: at a count of 2^63 and 2 ways, the
        // limit is 2^63 − 1, so the count is dropped and stays empty for the remaining slots.
        if (count_ && *count_ > std::numeric_limits<std::uint64_t>::max() / ways)
            count_.reset();
        else if (count_)
            *count_ *= ways;
    }
}

SetChoice SetSpace::Worn() const
{
    SetChoice set;
    for (const Slot& slot : slots_)
        set.push_back(slot.wornChoice);
    return set;
}

SetChoice SetSpace::At(std::uint64_t index) const
{
    SetChoice set(slots_.size());
    // Peels off digits from the last slot. With 2 and 3 choices, index 4 gives 4 % 3 = 1 for the
    // second slot and 4 / 3 = 1 for the first, hence {1, 1}.
    for (std::size_t s = slots_.size(); s-- > 0;) {
        const std::uint64_t ways = slots_[s].choices.size();
        set[s] = static_cast<std::size_t>(index % ways);
        index /= ways;
    }
    return set;
}

bool SetSpace::Advance(SetChoice& set) const
{
    for (std::size_t s = slots_.size(); s-- > 0;) {
        if (++set[s] < slots_[s].choices.size())
            return true;
        set[s] = 0;
    }
    return false;
}

std::vector<std::size_t> SetSpace::ItemsOf(const SetChoice& set) const
{
    std::vector<std::size_t> worn;
    for (std::size_t s = 0; s < slots_.size(); ++s) {
        const std::vector<std::size_t>& choice = slots_[s].choices[set[s]];
        worn.insert(worn.end(), choice.begin(), choice.end());
    }
    // Slots can interleave in the list, so joining their ascending choices does not by itself give
    // an ascending result.
    std::sort(worn.begin(), worn.end());
    return worn;
}

std::optional<std::size_t> SetSpace::ChoiceOf(std::size_t slot, const std::vector<std::size_t>& items) const
{
    const std::vector<std::vector<std::size_t>>& choices = slots_[slot].choices;
    // The items must be given in ascending order; the same items in another order are not found.
    const auto found = std::find(choices.begin(), choices.end(), items);
    if (found == choices.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - choices.begin());
}

}  // namespace planner
