#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "planner/bounded_search.hpp"
#include "planner/set_ranking.hpp"
#include "planner/set_texts.hpp"
#include "planner/set_weighing.hpp"
#include "tests/planner/random_items.hpp"

// Random lists for the bounded search, bent into the shapes that catch a careless bound: beside
// RandomItems' negative chances, items at fault and figures beyond the 64-bit range, a main stat
// of 0, copies of items (exact ties, decided by swaps and positions) and items that trade two
// bonuses over equal ones in A (equal products, which the left-to-right product may round apart).
inline std::u16string HundredthsText(std::int64_t hundredths)
{
    const std::uint64_t magnitude = static_cast<std::uint64_t>(hundredths < 0 ? -hundredths : hundredths);
    // Appended in place: GCC 12 at -O3 warns falsely on a string built by adding a literal to one.
    std::string text = hundredths < 0 ? "-" : "";
    text += std::to_string(magnitude / 100);
    text += '.';
    text += std::to_string(magnitude % 100 / 10);
    text += std::to_string(magnitude % 10);
    return {text.begin(), text.end()};
}

inline std::shared_ptr<const planner::ItemSets> BoundedList(std::uint64_t seed)
{
    std::mt19937_64 random(seed ^ 0x626F756E646564);
    const auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    RandomItems items(seed, u'.');
    RandomCase c = items.Case(static_cast<std::size_t>(between(3, 4)), 6);
    // With no critical bonus a set's exact figure is the same whatever its chance, and only the
    // roundings tell the sets of a slot of chances apart: ties at the last bit, which way unknown.
    if (between(0, 3) == 0) {
        const std::size_t bonus = planner::InputIndex(calc::Field::edt10);
        const std::size_t chance = planner::InputIndex(calc::Field::edt9);
        c.aHundredths[bonus] = 0;
        for (std::size_t k = 0; k < c.items.size(); ++k) {
            c.items[k].gives[bonus].clear();
            c.gives[k][bonus] = 0;
        }
        // Now and then the other items give nothing at all: every set ties with others exactly
        // or at the last bit.
        if (between(0, 1) == 0)
            for (std::size_t k = 0; k < c.items.size(); ++k) {
                c.items[k].gives = {};
                c.gives[k] = {};
            }
        for (const char16_t slot : {u'a'})
            for (int k = between(2, 5); k > 0; --k) {
                std::array<std::int64_t, planner::InputCount> gives{};
                gives[chance] = between(-8, 60) * 25;
                planner::Item item{u"crit" + std::u16string{slot, static_cast<char16_t>(u'0' + k)}, u"crit" + std::u16string{slot},
                                   k == 1 ? planner::ItemState::Worn : planner::ItemState::Candidate, {}};
                item.gives[chance] = HundredthsText(gives[chance]);
                c.items.push_back(std::move(item));
                c.gives.push_back(gives);
                c.faulty.push_back(false);
            }
    }
    // A holds the worn items' figures, as the window's texts do, so that the fields stay above
    // zero but for the chance; now and then the main stat is nothing but theirs, or 0.
    const bool mainStatZero = between(0, 5) == 0;
    for (std::size_t i = 0; i < planner::InputCount; ++i) {
        std::int64_t hundredths = mainStatZero && planner::InputField(i) == calc::Field::edt3 ? 0 : c.aHundredths[i];
        for (std::size_t k = 0; k < c.items.size(); ++k)
            if (planner::IsWornNow(c.items[k].state))
                hundredths += c.gives[k][i];
        c.a[i] = HundredthsText(hundredths);
    }
    const std::size_t originals = c.items.size();
    for (int copies = between(0, 3); copies > 0; --copies) {
        planner::Item copy = c.items[static_cast<std::size_t>(between(0, static_cast<int>(originals) - 1))];
        copy.name += u"'" + std::u16string(1, static_cast<char16_t>(u'a' + copies));
        if (copy.state != planner::ItemState::Excluded)
            copy.state = planner::ItemState::Candidate;
        c.items.push_back(std::move(copy));
    }
    if (between(0, 2) == 0) {
        using calc::Field;
        const std::size_t e7 = planner::InputIndex(Field::edt7);
        const std::size_t e8 = planner::InputIndex(Field::edt8);
        c.a[e8] = c.a[e7];
        const std::u16string slot = c.items[static_cast<std::size_t>(between(0, static_cast<int>(originals) - 1))].slot;
        const std::string x = std::to_string(between(1, 300));
        const std::string y = std::to_string(between(1, 300));
        planner::Item one{u"trade1", slot, planner::ItemState::Candidate, {}};
        one.gives[e7] = {x.begin(), x.end()};
        one.gives[e8] = {y.begin(), y.end()};
        planner::Item other{u"trade2", slot, planner::ItemState::Candidate, {}};
        other.gives[e7] = one.gives[e8];
        other.gives[e8] = one.gives[e7];
        c.items.push_back(std::move(one));
        c.items.push_back(std::move(other));
    }
    return std::make_shared<const planner::ItemSets>(std::move(c.items), std::move(c.a), calc::TFormatSettings{});
}

// The first of those lists with at least 1,000 sets: too many for a search to settle in a few
// steps, so that it can be stopped part of the way.
inline std::shared_ptr<const planner::ItemSets> LargerBoundedList()
{
    std::uint64_t seed = 1;
    while (BoundedList(seed)->Space().Count() < 1000u)
        ++seed;
    return BoundedList(seed);
}

// Every set weighed from its texts: the ten best in rank order and how many failed.
struct EverySet {
    std::vector<planner::WeighedSet> best;
    std::uint64_t failed = 0;
};

inline EverySet WeighEverySet(const planner::ItemSets& sets)
{
    EverySet every;
    planner::SetChoice set = sets.Space().At(0);
    do {
        planner::WeighedSet weighed = planner::Weigh(sets, set);
        if (planner::ExpectedOf(weighed))
            every.best.push_back(std::move(weighed));
        else
            ++every.failed;
    } while (sets.Space().Advance(set));
    std::sort(every.best.begin(), every.best.end(), [&](const planner::WeighedSet& a, const planner::WeighedSet& b) {
        return planner::RanksBefore(sets.Space(), a, b);
    });
    if (every.best.size() > planner::BoundedSearch::Kept)
        every.best.resize(planner::BoundedSearch::Kept);
    return every;
}

// The sets and their figures' bits, in order.
inline std::vector<std::pair<planner::SetChoice, double>> Ranked(const std::vector<planner::WeighedSet>& sets)
{
    std::vector<std::pair<planner::SetChoice, double>> ranked;
    for (const planner::WeighedSet& set : sets)
        ranked.emplace_back(set.set, *planner::ExpectedOf(set));
    return ranked;
}
