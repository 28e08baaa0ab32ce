#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "calc/field_texts.hpp"
#include "planner/build_texts.hpp"
#include "planner/items.hpp"

// An item that gives the figures named, every other one empty.
inline planner::Item MakeItem(std::u16string name, std::u16string slot, planner::ItemState state,
                              std::initializer_list<std::pair<calc::Field, std::u16string>> gives = {})
{
    planner::Item item{std::move(name), std::move(slot), state, {}};
    for (const auto& [field, text] : gives)
        item.gives[planner::InputIndex(field)] = text;
    return item;
}

// Weapon 100 ~ 100, skill 100 %; the main stat and the critical figures as given.
inline planner::BuildTexts Base(std::u16string mainStat, std::u16string critChance, std::u16string critBonus)
{
    return {u"100", u"100", mainStat, u"0", u"0", u"100", u"0", u"0", critChance, critBonus, u"0", u"0"};
}

// A ring and a necklace worn; A is 300: main stat 200 (×2, the old ring's 100 inside it) and a
// chance of 50 % (the old necklace's) at a bonus of 100 % (×1.5). The new ring makes ×4, the fire
// ring ×1 × 2 (element); the new necklace ×2, the critical one ×1 (chance 0, bonus 300).
inline planner::ItemList TwoSlots()
{
    using calc::Field;
    using planner::ItemState;
    return {
        MakeItem(u"낡은 반지", u"반지", ItemState::Worn, {{Field::edt3, u"100"}}),
        MakeItem(u"새 반지", u"반지", ItemState::Candidate, {{Field::edt3, u"300"}}),
        MakeItem(u"불꽃 반지", u"반지", ItemState::Candidate, {{Field::edt8, u"100"}}),
        MakeItem(u"낡은 목걸이", u"목걸이", ItemState::Worn, {{Field::edt9, u"50"}}),
        MakeItem(u"새 목걸이", u"목걸이", ItemState::Candidate, {{Field::edt9, u"100"}}),
        MakeItem(u"치명 목걸이", u"목걸이", ItemState::Candidate, {{Field::edt10, u"200"}}),
    };
}
