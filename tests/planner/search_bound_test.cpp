// The bound on the expected figure against the calculation itself. Each group of sets is a
// range of decimal texts for each field; the bound is taken over the ranges ParseNumber gives
// for their ends, and the sets drawn from the group (its corners and points inside) are
// calculated from their texts as the window would.

#include "planner/search_bound.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "calc/extended.hpp"
#include "calc/format_settings.hpp"
#include "calc/parse_number.hpp"
#include "planner/build_texts.hpp"
#include "planner/outcome.hpp"
#include "tests/planner/closed_form_bound.hpp"
#include "tests/planner/units_text.hpp"

namespace {

using calc::Extended;
using calc::Field;

// A field's values over a group: every multiple of 10^-decimals from low to high, in those units.
struct Span {
    int64_t low;
    int64_t high;
    int decimals = 0;
};

using Spans = std::array<Span, planner::InputCount>;

int64_t UnitsPerWhole(int decimals)
{
    int64_t units = 1;
    for (int i = 0; i < decimals; ++i) units *= 10;
    return units;
}

Span& Of(Spans& spans, Field field)
{
    return spans[planner::InputIndex(field)];
}

Extended Parsed(int64_t units, int decimals)
{
    return calc::ParseNumber(UnitsText(units, decimals), calc::TFormatSettings{});
}

planner::FieldRanges RangesOf(const Spans& spans)
{
    planner::FieldRanges ranges;
    for (std::size_t i = 0; i < spans.size(); ++i)
        ranges[i] = {Parsed(spans[i].low, spans[i].decimals), Parsed(spans[i].high, spans[i].decimals)};
    return ranges;
}

// The figure behind lbl29 of one set, where the calculation wrote lbl29.
std::optional<double> ExpectedFigure(const std::array<int64_t, planner::InputCount>& units, const Spans& spans)
{
    planner::BuildTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = UnitsText(units[i], spans[i].decimals);
    const planner::Outcome outcome = planner::Calculate(texts, calc::TFormatSettings{});
    const auto& expected = outcome.results[planner::Expected];
    if (!expected) return std::nullopt;
    return expected->figure;
}

// Groups drawn around late-game figures, then bent into the shapes that break careless bounds.
class GroupMaker {
public:
    explicit GroupMaker(uint64_t seed) : random_(seed) {}

    enum class Shape {
        LateGame,         // every field a range around a late-game figure
        OneSet,           // every range a single value
        NegativeChance,   // the critical chance reaching below 0, or wholly below
        ChanceAbove100,   // the critical chance reaching above 100
        MainStatZero,     // a main stat of 0, or a range from 0
        NoCritBonus,      // a critical bonus of 0: both terms of the last step are the average
        FineChance,       // chances a hair apart, where the rounded figure need not rise with them
        NegativeFields,   // bonuses and damage that can fall below zero
        CancellingTerms,  // a negative bonus whose critical term cancels the other: a figure of 0
        Huge,             // figures at the edge of the 64-bit range: some sets fail
    };
    static constexpr int ShapeCount = 10;

    Spans Make(Shape shape)
    {
        Spans spans = LateGame(shape == Shape::OneSet);
        switch (shape) {
        case Shape::LateGame:
        case Shape::OneSet:
            break;
        case Shape::NegativeChance: {
            Span& chance = Of(spans, Field::edt9);
            chance.low = -Between(1, 5000);
            chance.high = chance.low + Between(0, 8000);
            chance.decimals = 2;
            break;
        }
        case Shape::ChanceAbove100: {
            Span& chance = Of(spans, Field::edt9);
            chance.low = Between(700, 1100);
            chance.high = std::max<int64_t>(chance.low, 1001) + Between(0, 600);
            chance.decimals = 1;
            break;
        }
        case Shape::MainStatZero:
            Of(spans, Field::edt3) = {0, Chance(50) ? 0 : Between(1, 9000), 0};
            break;
        case Shape::NoCritBonus:
            Of(spans, Field::edt10) = {0, 0, 0};
            break;
        case Shape::FineChance: {
            // One set but for chances 10^-17 apart with a small bonus: the exact figure rises
            // with the chance far less than its roundings move it.
            spans = LateGame(true);
            const int64_t whole = Between(5, 90) * 100000000000000000;
            Of(spans, Field::edt9) = {whole, whole + Between(1, 20), 17};
            const int64_t bonus = Between(1, 3);
            Of(spans, Field::edt10) = {bonus, bonus, 0};
            break;
        }
        case Shape::NegativeFields:
            // From one set, so that few fields are open and every corner is drawn.
            spans = LateGame(true);
            Of(spans, Field::edt9).high += Between(0, 30 * UnitsPerWhole(Of(spans, Field::edt9).decimals));
            for (const Field field : {Field::edt7, Field::edt8, Field::edt11, Field::edt12, Field::edt4}) {
                if (!Chance(40)) continue;
                Span& span = Of(spans, field);
                span.low = -Between(1, 300);
                span.high = span.low + Between(0, 400);
            }
            if (Chance(50)) {
                // Wholly below zero half the time: then the figure falls as the chance rises.
                Span& bonus = Of(spans, Field::edt10);
                bonus.low = -Between(1, 300);
                bonus.high = bonus.low + (Chance(50) ? Between(0, -bonus.low - 1) : Between(0, 600));
            }
            break;
        case Shape::CancellingTerms: {
            // 1 + bonus/100 × chance/100 is 0: the exact figure vanishes and what the calculation
            // gives is the remains of its roundings.
            const std::pair<int64_t, int64_t> zeros[] = {{-125, 80}, {-200, 50}, {-250, 40}, {-400, 25}, {-500, 20}, {-1000, 10}};
            const auto [bonus, chance] = zeros[Between(0, 5)];
            Of(spans, Field::edt10) = {bonus, bonus, 0};
            Of(spans, Field::edt9) = {chance, chance, 0};
            break;
        }
        case Shape::Huge:
            for (const Field field : {Field::edt1, Field::edt2, Field::edt4, Field::edt5, Field::edt6})
                Of(spans, field) = {Between(50000, 99999), 99999, 0};
            Of(spans, Field::edt3) = {Between(1, 999999), 999999, 0};
            Of(spans, Field::edt10) = {Between(0, 99999), 99999, 0};
            for (const Field field : {Field::edt7, Field::edt8, Field::edt11, Field::edt12})
                Of(spans, field) = {0, Between(300, 3000), 0};
            break;
        }
        return spans;
    }

    int64_t Between(int64_t low, int64_t high)
    {
        return low + static_cast<int64_t>(random_() % static_cast<uint64_t>(high - low + 1));
    }
    bool Chance(int percent) { return Between(0, 99) < percent; }

private:
    // A range around value: a single value a third of the time, else up to a quarter wider
    // on either side (not below zero).
    Span Around(int64_t value, int decimals, bool single)
    {
        if (single || Chance(33)) return {value, value, decimals};
        const int64_t spread = value / 4 + 1;
        return {std::max<int64_t>(0, value - Between(0, spread)), value + Between(0, spread), decimals};
    }

    Spans LateGame(bool single)
    {
        Spans spans;
        const int64_t weaponLow = Between(600, 1400);
        const int64_t extraLow = Between(0, 400);
        Of(spans, Field::edt1) = Around(weaponLow, 0, single);
        Of(spans, Field::edt2) = Around(weaponLow + Between(50, 400), 0, single);
        Of(spans, Field::edt3) = Around(Between(2000, 9000), 0, single);
        Of(spans, Field::edt4) = Around(extraLow, 0, single);
        Of(spans, Field::edt5) = Around(extraLow + Between(0, 400), 0, single);
        Of(spans, Field::edt6) = Around(Between(150, 2500), 0, single);
        Of(spans, Field::edt7) = Around(Between(0, 400), 0, single);
        Of(spans, Field::edt8) = Around(Between(0, 300), 0, single);
        const int decimals = static_cast<int>(Between(0, 2));
        Of(spans, Field::edt9) = Around(Between(5, 90) * UnitsPerWhole(decimals) + Between(0, 9), decimals, single);
        Of(spans, Field::edt10) = Around(Between(50, 800), 0, single);
        Of(spans, Field::edt11) = Around(Between(0, 200), 0, single);
        Of(spans, Field::edt12) = Around(Between(0, 200), 0, single);
        return spans;
    }

    std::mt19937_64 random_;
};

using Units = std::array<int64_t, planner::InputCount>;

// The sets drawn from a group: every corner (or 256 of them where there are more), then some
// points anywhere inside.
std::vector<Units> SetsOf(const Spans& spans, GroupMaker& maker, int inside)
{
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < spans.size(); ++i)
        if (spans[i].low != spans[i].high) open.push_back(i);
    std::vector<Units> sets;
    const auto corner = [&](uint64_t choice) {
        Units units;
        for (std::size_t i = 0; i < spans.size(); ++i) units[i] = spans[i].low;
        for (std::size_t k = 0; k < open.size(); ++k)
            if ((choice >> k) & 1) units[open[k]] = spans[open[k]].high;
        return units;
    };
    const uint64_t corners = uint64_t{1} << open.size();
    if (corners <= 256) {
        for (uint64_t choice = 0; choice < corners; ++choice) sets.push_back(corner(choice));
    } else {
        sets.push_back(corner(0));
        sets.push_back(corner(corners - 1));
        for (int i = 0; i < 254; ++i) sets.push_back(corner(static_cast<uint64_t>(maker.Between(0, static_cast<int64_t>(corners - 1)))));
    }
    if (!open.empty()) {
        for (int i = 0; i < inside; ++i) {
            Units units;
            for (std::size_t f = 0; f < spans.size(); ++f) units[f] = maker.Between(spans[f].low, spans[f].high);
            sets.push_back(units);
        }
    }
    return sets;
}

// A bound that takes the figure to rise with every field: the calculation itself at the top of
// every range.
std::optional<double> AtTheTop(const Spans& spans)
{
    Units top;
    for (std::size_t i = 0; i < spans.size(); ++i) top[i] = spans[i].high;
    return ExpectedFigure(top, spans);
}

bool AnyNegative(const Spans& spans)
{
    for (std::size_t i = 0; i < spans.size(); ++i)
        if (i != planner::InputIndex(Field::edt9) && spans[i].low < 0) return true;
    return false;
}

// Checks the bound of one group against each set drawn from it; counts the sets that fail and
// those above a naive bound.
struct Tally {
    int sets = 0;
    int failed = 0;
    int aboveNaive = 0;
};

void CheckGroup(const Spans& spans, GroupMaker& maker, int inside, double naive, Tally& tally)
{
    const planner::ExpectedBound bound = planner::BoundExpected(RangesOf(spans));
    EXPECT_EQ(bound.negativeField, AnyNegative(spans));
    for (const Units& units : SetsOf(spans, maker, inside)) {
        const std::optional<double> figure = ExpectedFigure(units, spans);
        ++tally.sets;
        if (!figure) {
            ++tally.failed;
            EXPECT_FALSE(bound.everySetWrites) << "a set failed in a group proven to write";
            continue;
        }
        EXPECT_LE(*figure, bound.upper);
        EXPECT_GE(*figure, bound.lower);
        if (*figure > naive) ++tally.aboveNaive;
    }
}

TEST(SearchBound, HoldsForEverySetOfManyGroups)
{
    const uint64_t seed = 0x626F756E64;
    GroupMaker maker(seed);
    Tally tally;
    for (int group = 0; group < 1800 && !HasFailure(); ++group) {
        const auto shape = static_cast<GroupMaker::Shape>(group % GroupMaker::ShapeCount);
        SCOPED_TRACE("seed " + std::to_string(seed) + ", group " + std::to_string(group) + ", shape " +
                     std::to_string(static_cast<int>(shape)));
        const Spans spans = maker.Make(shape);
        CheckGroup(spans, maker, 64, ClosedFormAtTheTop(RangesOf(spans)), tally);
    }
    // Some groups reach beyond the 64-bit range, so the unproven side is exercised too.
    EXPECT_GT(tally.failed, 0) << "of " << tally.sets << " sets";
    // The groups catch a bound that ignores rounding.
    EXPECT_GT(tally.aboveNaive, 0) << "of " << tally.sets << " sets";
}

// Where nothing can fail, the bound says so; for one set (or chances a hair apart) it comes
// within the few units the outward roundings add to the set's own figure.
TEST(SearchBound, ProvesLateGameGroupsAndFitsOneSetClosely)
{
    GroupMaker maker(0x6F6E65);
    for (int group = 0; group < 600; ++group) {
        const auto shape = group % 3 == 0 ? GroupMaker::Shape::LateGame
                           : group % 3 == 1 ? GroupMaker::Shape::OneSet
                                            : GroupMaker::Shape::FineChance;
        const Spans spans = maker.Make(shape);
        const planner::ExpectedBound bound = planner::BoundExpected(RangesOf(spans));
        EXPECT_TRUE(bound.everySetWrites) << "group " << group;
        if (shape == GroupMaker::Shape::LateGame) continue;
        const std::optional<double> figure = AtTheTop(spans);
        ASSERT_TRUE(figure.has_value()) << "group " << group;
        EXPECT_LE(bound.upper - *figure, 1e-14 * *figure) << "group " << group;
        EXPECT_LE(*figure - bound.lower, 1e-14 * *figure) << "group " << group;
    }
}

// The rounded figure need not rise with the critical chance: a set below the top of the
// range can have the higher figure, so the calculation at the top is no bound, and this one is.
TEST(SearchBound, HoldsWhereTheFigureFallsAsTheChanceRises)
{
    const uint64_t seed = 0x66696E65;
    GroupMaker maker(seed);
    Tally tally;
    for (int group = 0; group < 30000 && !HasFailure(); ++group) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", group " + std::to_string(group));
        const Spans spans = maker.Make(GroupMaker::Shape::FineChance);
        const std::optional<double> top = AtTheTop(spans);
        ASSERT_TRUE(top.has_value());
        CheckGroup(spans, maker, 6, *top, tally);
    }
    EXPECT_EQ(tally.failed, 0);
    EXPECT_GT(tally.aboveNaive, 0) << "of " << tally.sets << " sets";
}

}  // namespace
