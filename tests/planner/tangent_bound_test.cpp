// The tangent bound against the calculation itself: random groups of sets, each set's texts
// written from its units and calculated as the window would, every set of the group checked.

#include "planner/tangent_bound.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/field_texts.hpp"
#include "calc/format_settings.hpp"
#include "planner/outcome.hpp"
#include "tests/planner/units_text.hpp"

namespace {

using calc::Field;
using planner::InputCount;
using planner::InputIndex;
using planner::Units;

// A group: A's units with one change from each slot's choices, each field at 10^-decimals.
struct Group {
    std::array<int, InputCount> decimals{};
    Units a{};
    std::vector<std::vector<Units>> slots;
};

enum class Shape { LateGame, OneSet, ChanceAbove100, ChanceFromZero, NoCritBonus, FineDigits, Small, Huge, Negative };
constexpr int ShapeCount = 9;

Group MakeGroup(std::mt19937_64& random, Shape shape)
{
    const auto between = [&](std::int64_t low, std::int64_t high) {
        return std::uniform_int_distribution<std::int64_t>(low, high)(random);
    };
    Group g;
    // A late-game hero: weapon, main stat, extra damage, skill, bonuses, chance and its bonus.
    const std::int64_t late[InputCount] = {1500, 1900, 12000, 900, 1400, 1700, 150, 120, 60, 300, 70, 60};
    for (std::size_t i = 0; i < InputCount; ++i) {
        g.decimals[i] = static_cast<int>(between(0, 2));
        std::int64_t scale = 1;
        for (int k = 0; k < g.decimals[i]; ++k) scale *= 10;
        g.a[i] = (late[i] + between(-late[i] / 2, late[i] / 2)) * scale;
    }
    const std::size_t slotCount = shape == Shape::OneSet ? 0 : static_cast<std::size_t>(between(1, 4));
    for (std::size_t s = 0; s < slotCount; ++s) {
        std::vector<Units>& choices = g.slots.emplace_back(static_cast<std::size_t>(between(1, 4)));
        for (Units& change : choices)
            for (int k = static_cast<int>(between(1, 4)); k > 0; --k) {
                const auto i = static_cast<std::size_t>(between(0, InputCount - 1));
                change[i] = between(0, g.a[i] / 5 + 1);
            }
    }
    const std::size_t chance = InputIndex(Field::edt9);
    const std::size_t bonus = InputIndex(Field::edt10);
    switch (shape) {
    case Shape::LateGame:
    case Shape::OneSet:
        break;
    case Shape::ChanceAbove100:
        g.decimals[chance] = 1;
        g.a[chance] = between(800, 1200);
        for (auto& choices : g.slots)
            for (Units& change : choices) change[chance] = between(0, 300);
        break;
    case Shape::ChanceFromZero:
        g.decimals[chance] = 2;
        g.a[chance] = 0;
        break;
    case Shape::NoCritBonus:
        g.a[bonus] = 0;
        for (auto& choices : g.slots)
            for (Units& change : choices) change[bonus] = 0;
        break;
    case Shape::FineDigits:
        // Texts of 17 to 27 places: each read by a rounding of its own.
        for (std::size_t i = 0; i < InputCount; ++i) {
            g.decimals[i] = static_cast<int>(between(17, 27)) - (i == chance || i == bonus ? 0 : 15);
            g.a[i] = between(1, std::int64_t{1} << 52);
            for (auto& choices : g.slots)
                for (Units& change : choices) change[i] = between(0, 1) * between(1, std::int64_t{1} << 40);
        }
        break;
    case Shape::Small:
        // A main stat and skill damage of about 1, small damage: the least the bound takes.
        for (const Field f : {Field::edt3, Field::edt6, Field::edt1, Field::edt2, Field::edt4, Field::edt5}) {
            g.decimals[InputIndex(f)] = 2;
            g.a[InputIndex(f)] = between(50, 150);
        }
        break;
    case Shape::Huge:
        // Figures near and beyond 2^63: some sets fail, the rest must still lie below.
        g.decimals[InputIndex(Field::edt3)] = 0;
        g.a[InputIndex(Field::edt3)] = between(1, 30) * (std::int64_t{1} << 45);
        break;
    case Shape::Negative:
        // A bonus of A below 0 for some sets: the bound must give up, not hold by chance.
        g.a[InputIndex(Field::edt7)] = -between(1, 20);
        for (auto& choices : g.slots)
            for (Units& change : choices) change[InputIndex(Field::edt7)] = 0;
        break;
    }
    return g;
}

TEST(TangentBound, HoldsForEverySetOfRandomGroups)
{
    std::mt19937_64 random(20270103);
    int finite = 0;
    int groups = 0;
    for (int round = 0; round < 400 && !HasFailure(); ++round)
        for (int s = 0; s < ShapeCount; ++s) {
            const auto shape = static_cast<Shape>(s);
            const Group g = MakeGroup(random, shape);
            SCOPED_TRACE("round " + std::to_string(round) + ", shape " + std::to_string(s));
            planner::UnitExponents exponents;
            for (std::size_t i = 0; i < InputCount; ++i) exponents[i] = -g.decimals[i];
            Units least = g.a;
            Units most = g.a;
            std::vector<planner::SlotShortfalls> free;
            for (const auto& choices : g.slots) {
                Units lowest = choices.front();
                Units highest = choices.front();
                for (const Units& change : choices)
                    for (std::size_t i = 0; i < InputCount; ++i) {
                        lowest[i] = std::min(lowest[i], change[i]);
                        highest[i] = std::max(highest[i], change[i]);
                    }
                planner::SlotShortfalls& slot = free.emplace_back();
                for (const Units& change : choices) {
                    auto& below = slot.choices.emplace_back();
                    for (std::size_t i = 0; i < InputCount; ++i) below[i] = static_cast<double>(change[i] - highest[i]);
                }
                for (std::size_t i = 0; i < InputCount; ++i) {
                    least[i] += lowest[i];
                    most[i] += highest[i];
                }
            }
            const double upper = planner::TangentUpper(exponents, least, most, free);
            ++groups;
            if (shape == Shape::Negative) {
                EXPECT_EQ(upper, std::numeric_limits<double>::infinity());
                continue;
            }
            if (upper == std::numeric_limits<double>::infinity())
                continue;
            ++finite;
            // Every set: each slot's choice in turn, as an odometer.
            std::vector<std::size_t> pick(g.slots.size(), 0);
            for (bool more = true; more;) {
                Units units = g.a;
                for (std::size_t k = 0; k < g.slots.size(); ++k)
                    for (std::size_t i = 0; i < InputCount; ++i) units[i] += g.slots[k][pick[k]][i];
                planner::BuildTexts texts;
                for (std::size_t i = 0; i < InputCount; ++i) texts[i] = UnitsText(units[i], g.decimals[i]);
                const planner::Outcome outcome = planner::Calculate(texts, calc::TFormatSettings{});
                if (const auto& expected = outcome.results[planner::Expected]) {
                    EXPECT_LE(expected->figure, upper);
                    // With no slot left the bound is the set's own figure but for its margins.
                    if (g.slots.empty()) {
                        EXPECT_LE(upper, expected->figure * (1 + 0x1p-40));
                    }
                }
                more = false;
                for (std::size_t k = pick.size(); k-- > 0 && !more;) {
                    more = ++pick[k] < g.slots[k].size();
                    if (!more) pick[k] = 0;
                }
            }
        }
    // The premises hold for most shapes, or this shows little.
    EXPECT_GT(finite, groups / 2);
}

}  // namespace
