#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "commands/field_controls.hpp"
#include "layout/layout_table.hpp"
#include "planner/items.hpp"

// Random lists over a random A, each figure known to the hundredth beside its text, so that a
// set's texts can be worked out by integer arithmetic. Texts take the forms a player may paste
// ("1e3", " 42 ", ".5", "+7", "007"); an item's digit figures are digits, its chance a short
// decimal, at times a text that is no number.
struct RandomCase {
    planner::BuildTexts a;
    std::array<std::int64_t, planner::InputCount> aHundredths{};
    planner::ItemList items;
    std::vector<std::array<std::int64_t, planner::InputCount>> gives;  // hundredths, beside items
    std::vector<bool> faulty;                                          // beside items
};

class RandomItems {
public:
    RandomItems(std::uint64_t seed, char16_t separator) : random_(seed), separator_(separator) {}

    // A list of `slots` slots of 1 to `most` items each.
    RandomCase Case(std::size_t slots, std::size_t most)
    {
        RandomCase c;
        // One list in three has A's digit figures up to their fields' tops, which takes many of
        // its sets past the 64-bit range; the others stay a hundred times lower.
        const std::int64_t scale = Between(0, 2) == 0 ? 1 : 100;
        for (std::size_t i = 0; i < planner::InputCount; ++i) {
            const calc::Field field = planner::InputField(i);
            const bool chance = field == calc::Field::edt9;
            const std::int64_t whole = chance ? Between(-50, 150) : Between(0, Largest(field) / scale);
            c.aHundredths[i] = whole * 100 + (chance || Between(0, 3) == 0 ? Between(0, 99) : 0);
            c.a[i] = Text(c.aHundredths[i], true);
        }
        for (std::size_t s = 0; s < slots; ++s) {
            const std::u16string slot = u"slot" + Digits(s);
            const std::size_t count = static_cast<std::size_t>(Between(1, static_cast<std::int64_t>(most)));
            std::size_t worn = static_cast<std::size_t>(Between(0, 2));
            for (std::size_t k = 0; k < count; ++k) {
                planner::ItemState state = planner::ItemState::Candidate;
                if (worn > 0) {
                    state = Between(0, 3) == 0 ? planner::ItemState::Fixed : planner::ItemState::Worn;
                    --worn;
                } else if (Between(0, 7) == 0) {
                    state = planner::ItemState::Excluded;
                }
                AddItem(c, u"item" + Digits(c.items.size()), slot, state);
            }
        }
        return c;
    }

private:
    std::int64_t Between(std::int64_t low, std::int64_t high)
    {
        return std::uniform_int_distribution<std::int64_t>(low, high)(random_);
    }

    static std::int64_t Largest(calc::Field field)
    {
        const int length = layout::ControlNamed(commands::ControlOf(field)).maxLength;
        std::int64_t largest = 1;
        for (int i = 0; i < length; ++i)
            largest *= 10;
        return largest - 1;
    }

    static std::u16string Digits(std::uint64_t value)
    {
        const std::string digits = std::to_string(value);
        return {digits.begin(), digits.end()};
    }

    // A value in hundredths as a text ParseNumber reads as exactly that value; for A in any of
    // a player's forms, for an item's chance in at most five characters.
    std::u16string Text(std::int64_t hundredths, bool anyForm)
    {
        const bool negative = hundredths < 0;
        const std::uint64_t magnitude = static_cast<std::uint64_t>(negative ? -hundredths : hundredths);
        std::u16string fraction = Digits(magnitude % 100);
        if (fraction.size() < 2)
            fraction.insert(0, 1, u'0');
        while (!fraction.empty() && fraction.back() == u'0')
            fraction.pop_back();
        std::u16string whole = Digits(magnitude / 100);
        std::u16string sign = negative ? u"-" : u"";
        switch (anyForm ? Between(0, 5) : 0) {
        case 1: return u" " + sign + whole + (fraction.empty() ? u"" : separator_ + fraction) + u" ";
        case 2: return std::u16string(negative ? u"-" : u"+") + u"00" + whole + (fraction.empty() ? u"" : separator_ + fraction);
        case 3: return sign + Digits(magnitude) + u"e-2";
        case 4:
            if (fraction.empty() && magnitude >= 100 && magnitude % 1000 == 0)
                return sign + Digits(magnitude / 1000) + u"e1";
            if (whole == u"0" && !fraction.empty())
                return sign + separator_ + fraction;  // ".5"
            break;
        default: break;
        }
        return sign + whole + (fraction.empty() ? u"" : separator_ + fraction);
    }

    void AddItem(RandomCase& c, std::u16string name, std::u16string slot, planner::ItemState state)
    {
        planner::Item item{std::move(name), std::move(slot), state, {}};
        std::array<std::int64_t, planner::InputCount> gives{};
        const std::int64_t figures = Between(0, 3);
        for (std::int64_t k = 0; k < figures; ++k) {
            const std::size_t i = static_cast<std::size_t>(Between(0, planner::InputCount - 1));
            const calc::Field field = planner::InputField(i);
            if (field == calc::Field::edt9) {
                if (Between(0, 29) == 0) {
                    item.gives[i] = NoNumber;
                    continue;
                }
                gives[i] = Between(-1000, 2000) / 25 * 25;  // quarters: -10 to 20, five characters at most
                item.gives[i] = Text(gives[i], false);
            } else {
                gives[i] = Between(0, Largest(field) / 100) * 100;
                item.gives[i] = Between(0, 4) == 0 ? u"0" : u"";  // a leading zero at times
                item.gives[i] += Digits(static_cast<std::uint64_t>(gives[i] / 100));
                if (item.gives[i].size() > static_cast<std::size_t>(
                                               layout::ControlNamed(commands::ControlOf(field)).maxLength))
                    item.gives[i].erase(0, 1);
            }
        }
        c.faulty.push_back(std::find(item.gives.begin(), item.gives.end(), NoNumber) != item.gives.end());
        c.items.push_back(std::move(item));
        c.gives.push_back(gives);
    }

    static constexpr std::u16string_view NoNumber = u"x";

    std::mt19937_64 random_;
    char16_t separator_;
};
