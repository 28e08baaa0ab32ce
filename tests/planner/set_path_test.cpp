// Random sets of random lists: each set's texts against integer arithmetic on the figures'
// hundredths, and its figures against the core's own calculation over those texts, bit for bit,
// failures and the stage they come in included.
#include <bit>
#include <cstdint>
#include <cstdlib>

#include <gtest/gtest.h>

#include "calc/calculate_damage.hpp"
#include "calc/errors.hpp"
#include "commands/field_controls.hpp"
#include "layout/layout_table.hpp"
#include "planner/set_texts.hpp"
#include "planner/set_weighing.hpp"
#include "tests/planner/random_items.hpp"

namespace {

using planner::InputCount;

// Builds the shortest decimal text from whole hundredths, so no floating-point rounding enters the
// expected texts: 1200 gives "12", 1250 gives "12.5", 1205 gives "12.05". The sign is taken from
// the full value rather than from the whole part, so -50 gives "-0.5".
std::u16string Plain(std::int64_t hundredths, char16_t separator)
{
    const std::uint64_t magnitude = static_cast<std::uint64_t>(std::llabs(hundredths));
    const std::string whole = std::to_string(magnitude / 100);
    std::u16string text = hundredths < 0 ? u"-" : u"";
    text.append(whole.begin(), whole.end());
    if (const std::uint64_t cents = magnitude % 100; cents != 0) {
        text += separator;
        text += static_cast<char16_t>(u'0' + cents / 10);
        // The tenths digit is written even when it is 0, since 5 hundredths must read "0.05",
        // while a zero in the last place is dropped.
        if (cents % 10 != 0)
            text += static_cast<char16_t>(u'0' + cents % 10);
    }
    return text;
}

// Works out a set's texts independently of ItemSets, for the test to compare with TextsOf. The sum
// runs on the hundredths the random case carries beside its texts, and only the finished sum is
// turned into text.
planner::SetTexts Expected(const RandomCase& c, const std::vector<std::size_t>& wearing, char16_t separator)
{
    planner::SetTexts expected{c.a, false, false};
    std::array<std::int64_t, InputCount> more{};
    for (std::size_t item = 0; item < c.items.size(); ++item) {
        const bool worn = planner::IsWornNow(c.items[item].state);
        const bool wears = std::find(wearing.begin(), wearing.end(), item) != wearing.end();
        // A faulty item spoils the set whether it is put on or taken off: the build's texts
        // already include what the worn items give, so its share would have to be subtracted.
        if (c.faulty[item] && (worn || wears))
            expected.faulty = true;
        // An item worn now and still worn in the set adds and subtracts the same amount. Taking
        // off one that gives 100 and putting on one that gives 250 leaves 150 to add.
        for (std::size_t i = 0; i < InputCount; ++i)
            more[i] += (wears ? c.gives[item][i] : 0) - (worn ? c.gives[item][i] : 0);
    }
    for (std::size_t i = 0; i < InputCount; ++i) {
        // A field whose changes cancel out keeps the text it had, however that was written, and is
        // not measured against the length limit either.
        if (more[i] == 0)
            continue;
        expected.texts[i] = Plain(c.aHundredths[i] + more[i], separator);
        const auto limit = layout::ControlNamed(commands::ControlOf(planner::InputField(i))).maxLength;
        expected.tooLong = expected.tooLong || expected.texts[i].size() > static_cast<std::size_t>(limit);
    }
    return expected;
}

// What the core's calculation writes over the texts, and its three figures after it.
struct Direct {
    // Empty where the calculation never wrote that result, which shows how far it got before
    // failing.
    std::array<std::optional<std::u16string>, planner::ResultCount> written;
    double min;
    double max;
    double avg;
    bool baseFailed = false;
    bool sinkCalled = false;
};

// Runs the core's calculation on the texts and gathers what it leaves in the fields and in its
// global figures. The figures are read even after a failure, when they may not belong to these
// texts, so they mean something only where the matching result was written.
Direct Calculated(const planner::BuildTexts& texts, calc::TFormatSettings settings)
{
    // Put in every result field beforehand, so that a field the calculation did not reach can be
    // told from one it wrote.
    constexpr std::u16string_view Unwritten = u"(unwritten)";
    calc::MemoryFieldTexts fields;
    for (std::size_t i = 0; i < InputCount; ++i)
        fields.SetText(planner::InputField(i), texts[i]);
    for (const calc::Field result : planner::Results)
        fields.SetText(result, Unwritten);
    // The separator is process-wide state, so it is swapped in for this one calculation and put
    // back before the next set or test reads it.
    const calc::TFormatSettings kept = calc::ProcessFormatSettings;
    calc::ProcessFormatSettings = settings;
    Direct direct;
    try {
        calc::CalculateDamage(fields, [&](std::u16string_view) { direct.sinkCalled = true; });
    } catch (const calc::Exception&) {
        direct.baseFailed = true;
    }
    calc::ProcessFormatSettings = kept;
    for (std::size_t i = 0; i < planner::ResultCount; ++i)
        if (const std::u16string text = fields.Text(planner::Results[i]); text != Unwritten)
            direct.written[i] = text;
    direct.min = calc::MinDamage;
    direct.max = calc::MaxDamage;
    direct.avg = calc::AvgDamage;
    return direct;
}

// Holds a weighed set to the core's calculation over the same texts. Which results are present
// must agree first, as that is the stage at which a failure came; then their texts, and last the
// figures behind results 0, 1 and 3.
void ExpectSameAsTheCore(const planner::WeighedSet& weighed, const planner::BuildTexts& texts,
                         calc::TFormatSettings settings)
{
    const Direct direct = Calculated(texts, settings);
    const planner::Outcome& outcome = weighed.outcome;
    for (std::size_t i = 0; i < planner::ResultCount; ++i) {
        // This has to be an assertion that leaves the function, because the next lines dereference
        // the core's text wherever the outcome has one.
        ASSERT_EQ(outcome.results[i].has_value(), direct.written[i].has_value()) << i;
        if (outcome.results[i]) {
            EXPECT_EQ(outcome.results[i]->text, *direct.written[i]) << i;
        }
    }
    // Comparing bit patterns is stricter than ==: it tells 0.0 from -0.0, and lets a NaN match an
    // identical NaN.
    const auto bits = [](double figure) { return std::bit_cast<std::uint64_t>(figure); };
    if (outcome.results[0]) {
        EXPECT_EQ(bits(outcome.results[0]->figure), bits(direct.min));
    }
    if (outcome.results[1]) {
        EXPECT_EQ(bits(outcome.results[1]->figure), bits(direct.max));
    }
    if (outcome.results[3]) {
        EXPECT_EQ(bits(outcome.results[3]->figure), bits(direct.avg));
    }
    // An error text must be there exactly when the core threw or called its message sink, and be
    // empty otherwise.
    EXPECT_EQ(!outcome.error.empty(), direct.baseFailed || direct.sinkCalled);
    if (direct.sinkCalled) {
        EXPECT_EQ(outcome.error, calc::CritChanceMessage);
    }
}

TEST(SetPath, GivesTheTextsOfExactArithmeticAndTheCoresOwnFiguresOnRandomSets)
{
    constexpr std::size_t Sets = 100000;
    constexpr std::size_t SetsPerList = 50;
    std::mt19937_64 pick(7);
    std::size_t weighed = 0;
    std::size_t failedBase = 0;
    std::size_t failedGuarded = 0;
    std::size_t faulty = 0;
    std::size_t tooLong = 0;
    for (std::uint64_t seed = 1; weighed < Sets; ++seed) {
        // Every fourth list is written and read with a decimal comma. The generator, the sets and
        // the core must all get the same separator, or the figures would not parse alike.
        const char16_t separator = seed % 4 == 0 ? u',' : u'.';
        const calc::TFormatSettings settings{separator};
        RandomItems random(seed, separator);
        const RandomCase c = random.Case(1 + seed % 4, 4);
        const planner::ItemSets sets(c.items, c.a, settings);
        const std::uint64_t count = sets.Space().Count().value();
        for (std::size_t k = 0; k < SetsPerList; ++k, ++weighed) {
            // The generator has a fixed seed and is shared by all lists, so the draws carry on
            // from one list to the next. The same set may be drawn twice within a list.
            const planner::SetChoice set = sets.Space().At(std::uniform_int_distribution<std::uint64_t>(0, count - 1)(pick));
            SCOPED_TRACE("list " + std::to_string(seed) + ", set " + std::to_string(k));
            const planner::SetTexts expected = Expected(c, sets.Space().ItemsOf(set), separator);
            const planner::SetTexts texts = sets.TextsOf(set);
            ASSERT_EQ(texts.faulty, expected.faulty);
            const planner::WeighedSet result = planner::Weigh(sets, set);
            EXPECT_EQ(result.tooLong, texts.tooLong);
            // With a faulty item there are no sound texts to compare, so the set need only show no
            // result at all, and the rest of the checks are skipped.
            if (expected.faulty) {
                ++faulty;
                for (const std::optional<planner::Shown>& shown : result.outcome.results)
                    EXPECT_FALSE(shown.has_value());
                continue;
            }
            ASSERT_EQ(texts.texts, expected.texts);
            ASSERT_EQ(texts.tooLong, expected.tooLong);
            ExpectSameAsTheCore(result, texts.texts, settings);
            // No result 2 counts as a failure in the base calculation; result 2 without result 3
            // counts as one in the later, guarded stage.
            failedBase += result.outcome.results[2] ? 0 : 1;
            failedGuarded += result.outcome.results[2] && !result.outcome.results[3] ? 1 : 0;
            tooLong += texts.tooLong ? 1 : 0;
        }
    }
    // The lists reach every kind of set, so the comparison above covered each.
    EXPECT_GT(failedBase, 100u);
    EXPECT_GT(failedGuarded, 100u);
    EXPECT_GT(faulty, 100u);
    EXPECT_GT(tooLong, 100u);
}

}  // namespace
