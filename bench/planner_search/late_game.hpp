#pragma once

// The late-game stash (late_game.tsv, written by late_game_generator.cpp) over a hero without
// items: weapon 1200 ~ 1500, main stat 8000, extra damage 300 ~ 600, skill 1500 %, bonuses 80,
// 60, 30 and 20 %, a chance of 45 % at a bonus of 250 %. A adds the worn items' figures, as the
// window's fields hold them.
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <variant>

#include "planner/exact_decimal.hpp"
#include "planner/item_table.hpp"
#include "planner/set_texts.hpp"
#include "rules/utf16.hpp"

inline std::shared_ptr<const planner::ItemSets> LateGameSets()
{
    std::ifstream file(LATE_GAME_TSV, std::ios::binary);
    const std::string table((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    auto read = planner::ReadItemTable(rules::FromUtf8(table), {});
    planner::ItemList items = std::get<planner::ItemList>(std::move(read));
    planner::BuildTexts a = {u"1200", u"1500", u"8000", u"300", u"600", u"1500", u"80", u"60", u"45", u"250", u"30", u"20"};
    for (std::size_t i = 0; i < planner::InputCount; ++i) {
        planner::ExactDecimal value = planner::ExactDecimal::Of(a[i], {});
        for (const planner::Item& item : items)
            if (planner::IsWornNow(item.state) && !item.gives[i].empty())
                value = value + planner::ExactDecimal::Of(item.gives[i], {});
        a[i] = value.Text(u'.');
    }
    return std::make_shared<const planner::ItemSets>(std::move(items), std::move(a), calc::TFormatSettings{});
}
