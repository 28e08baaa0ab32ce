/*
 * Holds the planner's weighing to the calculation it stands in for. The same texts go down two
 * paths: through OperandsOf, Weigh and OutcomeOf, and through CalculateDamage with a recorder that
 * notes each result as it is shown. ExpectSame then compares texts, figures and error message, for
 * cases chosen by hand and for a long run of random sets. The calculation's path goes through
 * process-wide figures and settings, so it runs for one set at a time and puts the settings back
 * afterwards.
 */
#include "planner/weighing.hpp"

#include <array>
#include <bit>
#include <cstdint>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "calc/calculate_damage.hpp"
#include "calc/errors.hpp"
#include "calc/parse_number.hpp"
#include "planner/exact_decimal.hpp"
#include "planner/field_operands.hpp"
#include "planner/field_values.hpp"
#include "rules/full_stop.hpp"
#include "tests/planner/random_sets.hpp"
#include "tests/planner/worked_example.hpp"

namespace {

using calc::Field;
using planner::BuildTexts;
using planner::ExactDecimal;
using planner::Outcome;

// For failure messages only: a code unit outside ASCII becomes a question mark, so different texts
// can print alike.
std::string Printable(std::u16string_view text)
{
    std::string out;
    for (const char16_t c : text)
        out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

std::string Printable(const BuildTexts& texts)
{
    std::string out;
    for (const std::u16string& text : texts) {
        out += '[';
        out += Printable(text);
        out += ']';
    }
    return out;
}

// The texts of CalculateDamage's run, which note the core's figure behind each result as it is
// written: the calculation stores a figure just before it shows it.
class RecordingTexts : public calc::MemoryFieldTexts {
public:
    RecordingTexts(const BuildTexts& inputs, Outcome& outcome) : outcome_(outcome)
    {
        // The qualified call goes past the override below, so filling in the inputs records
        // nothing.
        for (std::size_t i = 0; i < planner::InputCount; ++i)
            MemoryFieldTexts::SetText(planner::InputField(i), inputs[i]);
    }

    void SetText(Field field, std::u16string_view text) override
    {
        MemoryFieldTexts::SetText(field, text);
        // The average and the expected figure share AvgDamage, one after the other. The figure
        // must therefore be read at the moment its result is written; after the run, only the
        // later of the two would be left.
        const std::array<double, planner::ResultCount> figures = {calc::MinDamage, calc::MaxDamage, calc::AvgDamage,
                                                                 calc::AvgDamage};
        // A text written to a field that is not a result changes nothing in the outcome.
        for (std::size_t i = 0; i < planner::ResultCount; ++i)
            if (planner::Results[i] == field)
                outcome_.results[i] = planner::Shown{std::u16string(text), figures[i]};
    }

private:
    // Refers to the caller's outcome, which must outlive this object; what was recorded before an
    // exception stays there.
    Outcome& outcome_;
};

// What the window's calculation itself gives over the texts.
Outcome CalculateDamageOver(const BuildTexts& texts, calc::TFormatSettings settings)
{
    // The calculation takes no settings as an argument, so they are handed over through this
    // global.
    calc::ProcessFormatSettings = settings;
    Outcome outcome;
    RecordingTexts recording(texts, outcome);
    try {
        // An error can arrive in two ways: as a message to this callback or as an exception. Only
        // the exception's message is given its full stop here.
        calc::CalculateDamage(recording, [&](std::u16string_view message) { outcome.error = message; });
    } catch (const calc::Exception& e) {
        outcome.error = rules::WithFullStop(e.Message());
    }
    // Reached after a caught exception too, so the next test starts from the default settings.
    calc::ProcessFormatSettings = calc::TFormatSettings{};
    return outcome;
}

// A failed ASSERT leaves only this function, not the test that called it, so a caller that loops
// has to check HasFailure itself.
void ExpectSame(const Outcome& actual, const Outcome& expected)
{
    for (std::size_t i = 0; i < planner::ResultCount; ++i) {
        SCOPED_TRACE(std::string("result ") + std::to_string(i));
        // Must stop here on a mismatch, as the lines below dereference both results.
        ASSERT_EQ(actual.results[i].has_value(), expected.results[i].has_value());
        if (!expected.results[i])
            continue;
        EXPECT_EQ(actual.results[i]->text, expected.results[i]->text);
        // Comparing bits is stricter than comparing values: it tells -0 from 0, which == takes as
        // equal.
        EXPECT_EQ(std::bit_cast<uint64_t>(actual.results[i]->figure), std::bit_cast<uint64_t>(expected.results[i]->figure))
            << actual.results[i]->figure << " against " << expected.results[i]->figure;
    }
    EXPECT_EQ(actual.error, expected.error) << Printable(actual.error) << " against " << Printable(expected.error);
}

Outcome SetPath(const BuildTexts& texts, calc::TFormatSettings settings)
{
    return planner::OutcomeOf(planner::Weigh(planner::OperandsOf(texts, settings)), texts, settings);
}

// Cases by hand where the order of the steps decides what is reported, or where a figure's
// sign or the clamp matters.
struct HandCase {
    const char* what;
    BuildTexts texts;
    // How many of the four results stand before the calculation stops; a failure in the critical
    // hit leaves three.
    std::size_t written;
    planner::Failure failure;
};

// GoogleTest finds this by its name and prints the case's description instead of the raw bytes of
// the struct.
void PrintTo(const HandCase& c, std::ostream* out)
{
    *out << c.what;
}

class WeighingByHand : public testing::TestWithParam<HandCase> {};

TEST_P(WeighingByHand, StopsWhereTheCalculationStops)
{
    const HandCase& c = GetParam();
    SCOPED_TRACE(c.what);
    const calc::TFormatSettings settings{};
    const planner::Weighing weighing = planner::Weigh(planner::OperandsOf(c.texts, settings));
    EXPECT_EQ(weighing.written, c.written);
    EXPECT_EQ(weighing.failure, c.failure);
    ExpectSame(planner::OutcomeOf(weighing, c.texts, settings), CalculateDamageOver(c.texts, settings));
}

const BuildTexts Worked = WorkedExample();
const std::u16string Huge = u"1e4932";  // doubled, beyond the extended range

// Where two fields are bad, the expected failure shows which is met first. With only the high
// figure beyond 64 bits, the low end comes to about -4·10^17, which fits, and the high end to
// about 4·10^19, past 2^63, so one result is written. A chance of 150 is clamped and does no harm
// by itself; there the missing bonus is what fails.
INSTANTIATE_TEST_SUITE_P(
    Cases, WeighingByHand,
    testing::Values(
        HandCase{"worked example", Worked, 4, planner::Failure::None},
        HandCase{"empty weapon low before a bad extra low", With(With(Worked, Field::edt1, u""), Field::edt4, u"x"), 0,
                 planner::Failure::NotANumber},
        HandCase{"a sum beyond the extended range before a bad weapon high",
                 With(With(With(Worked, Field::edt1, Huge), Field::edt4, Huge), Field::edt2, u"x"), 0,
                 planner::Failure::Overflow},
        HandCase{"a sum beyond the double range", With(Worked, Field::edt1, u"1e309"), 0, planner::Failure::Overflow},
        HandCase{"a main stat share beyond the double range before a bad skill",
                 With(With(Worked, Field::edt3, u"1e310"), Field::edt6, u"x"), 0, planner::Failure::Overflow},
        HandCase{"a bad bonus after a good main stat", With(Worked, Field::edt12, u"5.5.5"), 0,
                 planner::Failure::NotANumber},
        HandCase{"the low figure beyond 64 bits", With(Worked, Field::edt3, u"1e20"), 0, planner::Failure::InvalidOp},
        HandCase{"the high figure only beyond 64 bits",
                 With(With(With(Worked, Field::edt1, u"-1e14"), Field::edt2, u"1e16"), Field::edt3, u"1e5"), 1,
                 planner::Failure::InvalidOp},
        HandCase{"a chance that is not a number", With(Worked, Field::edt9, u"abc"), 3, planner::Failure::CriticalHit},
        HandCase{"a chance clamped to 100 and a missing bonus",
                 With(With(Worked, Field::edt9, u"150"), Field::edt10, u""), 3, planner::Failure::CriticalHit},
        HandCase{"an expected figure beyond 64 bits", With(Worked, Field::edt10, u"1e19"), 3,
                 planner::Failure::CriticalHit},
        HandCase{"an expected figure beyond the double range", With(Worked, Field::edt10, u"1e4000"), 3,
                 planner::Failure::CriticalHit},
        HandCase{"a chance above 100", With(Worked, Field::edt9, u"100.5"), 4, planner::Failure::None},
        HandCase{"a chance below 0", With(Worked, Field::edt9, u"-5"), 4, planner::Failure::None},
        HandCase{"a chance of -0", With(Worked, Field::edt9, u"-0"), 4, planner::Failure::None},
        HandCase{"negative figures", With(With(Worked, Field::edt1, u"-500"), Field::edt2, u"-400"), 4,
                 planner::Failure::None},
        HandCase{"a main stat of 0", With(Worked, Field::edt3, u"0"), 4, planner::Failure::None},
        HandCase{"a subnormal weapon low", With(Worked, Field::edt1, u"1e-4940"), 4, planner::Failure::None}));

TEST(Weighing, GivesTheWorkedExamplesFigures)
{
    // The low figure is (45 + 10) × 2000 / 100 × 2.5 × 1.15 × 1.2 × 1.1 × 1.05 = 4383.225, and the
    // high one has 72 in place of 55. Their average times 1 + 0.3 × 1.5 is the expected figure.
    const planner::Weighing weighing = planner::Weigh(planner::OperandsOf(Worked, {}));
    EXPECT_EQ(weighing.figures, (std::array<double, 4>{4383.225, 5738.04, 5060.6325, 7337.917125}));
    const Outcome outcome = planner::OutcomeOf(weighing, Worked, {});
    // The shown text drops the fraction: 7337.917125 is not rounded up to 7338.
    EXPECT_EQ(outcome.results[3]->text, u"7337");
    EXPECT_EQ(outcome.error, u"");
    // With the chance clamped from 150 to 100, and from -5 to 0.
    EXPECT_EQ(planner::Weigh(planner::OperandsOf(With(Worked, Field::edt9, u"150"), {})).figures[3], 12651.58125);
    // At a chance of 0 the factor is 1, which leaves the average; at 100 it is 1 + 1.5, and
    // 5060.6325 × 2.5 = 12651.58125.
    EXPECT_EQ(planner::Weigh(planner::OperandsOf(With(Worked, Field::edt9, u"-5"), {})).figures[3], 5060.6325);
}

TEST(Weighing, NamesTheRefusedTextAsTheErrorDialogDoes)
{
    // The default separator is a point, so the comma makes this text invalid; the message must
    // quote it with its blanks.
    const BuildTexts texts = With(Worked, Field::edt5, u" 1,5 ");
    EXPECT_EQ(SetPath(texts, {}).error, u"' 1,5 ' is not a valid floating point value.");
    EXPECT_EQ(SetPath(With(Worked, Field::edt3, u"1e20"), {}).error, u"Invalid floating point operation.");
    EXPECT_EQ(SetPath(With(Worked, Field::edt9, u"x"), {}).error, calc::CritChanceMessage);
}

// An exact decimal converts as its written text does, overflow included, whatever the separator.
TEST(FieldValue, AnExactDecimalConvertsAsItsText)
{
    // Compares the parts of the extended number, so that 0 and -0 differ and no digit is lost by
    // going through a double. Two values that are both absent count as the same.
    const auto same = [](const planner::FieldValue& a, const planner::FieldValue& b) {
        return a.has_value() == b.has_value() &&
               (!a || (a->signExponent() == b->signExponent() && a->significand() == b->significand()));
    };
    const calc::TFormatSettings point{};
    // 18446744073709551615 is 2^64 - 1, the largest whole number that fills a 64-bit significand;
    // the longer texts after it have to be rounded.
    for (const std::u16string text :
         {u"0", u"-0", u"45", u"-12.5", u"0.1", u"1e-30", u"1e999", u"-1e-4940", u"18446744073709551615",
          u"18446744073709551616", u"123456789012345678901234567890", u"3.00000000000000000000000000001", u"1e4932"}) {
        SCOPED_TRACE(Printable(text));
        const ExactDecimal value = ExactDecimal::Of(text, point);
        for (const char16_t separator : {u'.', u','}) {
            const std::u16string written = value.Text(separator);
            EXPECT_TRUE(same(planner::ValueOf(value), planner::ValueOf(written, calc::TFormatSettings{separator})));
        }
        // Doubling 1e4932 leaves the extended range, so for that text both sides have no value.
        const ExactDecimal doubled = value + value;
        EXPECT_TRUE(same(planner::ValueOf(doubled), planner::ValueOf(doubled.Text(u'.'), point)));
    }
    // Checked by itself, because the comparison above would also pass if both sides wrongly had
    // one and the same value.
    EXPECT_FALSE(planner::ValueOf(ExactDecimal::Of(u"1e4932", point) + ExactDecimal::Of(u"1e4932", point)));
}

TEST(Weighing, AgreesWithTheCalculationOnRandomSets)
{
    RandomSets drawer(0x5e7'9a7);
    // Indexed by the enumerator's value, so a new kind of failure needs a larger array.
    std::array<int, 5> failures{};  // by planner::Failure
    for (int i = 0; i < 100000; ++i) {
        const RandomSets::Set set = drawer.Draw();
        SCOPED_TRACE(std::string("set ") + std::to_string(i) + " " + Printable(set.texts) + " with '" +
                     static_cast<char>(set.settings.DecimalSeparator) + "'");
        // The weighing takes the operands drawn with the set, while the calculation reads its
        // texts, so a drawn operand that disagrees with its text shows up here as well.
        const planner::Weighing weighing = planner::Weigh(set.operands);
        ++failures[static_cast<std::size_t>(weighing.failure)];
        ExpectSame(planner::OutcomeOf(weighing, set.texts, set.settings), CalculateDamageOver(set.texts, set.settings));
        // Ends at the first set that differs, rather than reporting up to 100000 of them.
        if (HasFailure())
            return;
    }
    // The draws reach every way a calculation ends, each in more than 1 % of the sets.
    for (const int count : failures)
        EXPECT_GT(count, 1000);
}
}  // namespace
