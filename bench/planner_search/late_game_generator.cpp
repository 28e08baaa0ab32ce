// Writes late_game.tsv, the late-game stash the bounded search is measured on, as the item table
// a spreadsheet takes: eleven slots of seven items wearing one, and a ring slot of ten wearing two
// (7^11 × 45 sets, about 8.9 × 10^10). Each item gives two to four figures, each drawn from the
// range stated below, and no item is at least as good as another of its slot in every figure.
//   late_game_generator > bench/planner_search/late_game.tsv
#include <array>
#include <cstdint>
#include <iostream>
#include <random>
#include <string>
#include <utility>

#include "planner/item_table.hpp"
#include "rules/utf16.hpp"

namespace {

constexpr std::uint64_t Seed = 20261101;

struct Range {
    calc::Field field;
    std::int64_t low;
    std::int64_t high;
};

// Main stat 50 ~ 400, extra damage 10 ~ 80 and 20 ~ 120, skill damage 1 ~ 15 %, elemental
// 1 ~ 15 %, critical chance 0.5 ~ 6.0 % (in tenths), critical bonus 5 ~ 50 %, elite and race
// damage 1 ~ 10 %.
constexpr std::array<Range, 9> Ranges{{{calc::Field::edt3, 50, 400}, {calc::Field::edt4, 10, 80},
                                       {calc::Field::edt5, 20, 120}, {calc::Field::edt7, 1, 15},
                                       {calc::Field::edt8, 1, 15},   {calc::Field::edt9, 5, 60},
                                       {calc::Field::edt10, 5, 50},  {calc::Field::edt11, 1, 10},
                                       {calc::Field::edt12, 1, 10}}};

using Figures = std::array<std::int64_t, planner::InputCount>;  // 0 where it gives nothing

bool AtLeastAsGood(const Figures& a, const Figures& b)
{
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] < b[i])
            return false;
    return true;
}

std::u16string Text(std::int64_t value)
{
    const std::string digits = std::to_string(value);
    return {digits.begin(), digits.end()};
}

}  // namespace

int main()
{
    std::mt19937_64 random(Seed);
    const auto between = [&](std::int64_t low, std::int64_t high) {
        return std::uniform_int_distribution<std::int64_t>(low, high)(random);
    };
    const std::pair<std::u16string, std::size_t> slots[] = {
        {u"투구", 7}, {u"어깨", 7}, {u"갑옷", 7}, {u"장갑", 7}, {u"허리", 7}, {u"바지", 7},
        {u"신발", 7}, {u"목걸이", 7}, {u"팔찌", 7}, {u"주무기", 7}, {u"보조무기", 7}, {u"반지", 10}};
    planner::ItemList items;
    for (const auto& [slot, count] : slots) {
        std::vector<Figures> drawn;
        while (drawn.size() < count) {
            Figures figures{};
            for (std::int64_t k = between(2, 4); k > 0;) {
                const Range& range = Ranges[static_cast<std::size_t>(between(0, Ranges.size() - 1))];
                std::int64_t& figure = figures[planner::InputIndex(range.field)];
                if (figure == 0) {
                    figure = between(range.low, range.high);
                    --k;
                }
            }
            bool dominated = false;
            for (const Figures& other : drawn)
                dominated = dominated || AtLeastAsGood(other, figures) || AtLeastAsGood(figures, other);
            if (!dominated)
                drawn.push_back(figures);
        }
        const std::size_t worn = slot == u"반지" ? 2 : 1;
        for (std::size_t k = 0; k < drawn.size(); ++k) {
            planner::Item item{slot + Text(static_cast<std::int64_t>(k + 1)), slot,
                               k < worn ? planner::ItemState::Worn : planner::ItemState::Candidate, {}};
            for (std::size_t i = 0; i < planner::InputCount; ++i)
                if (drawn[k][i] != 0)
                    item.gives[i] = planner::InputField(i) == calc::Field::edt9
                                        ? Text(drawn[k][i] / 10) + u"." + Text(drawn[k][i] % 10)
                                        : Text(drawn[k][i]);
            items.push_back(std::move(item));
        }
    }
    std::cout << rules::ToUtf8(planner::ItemTable(items));
}
