#include "planner/weighing.hpp"

#include <array>
#include <bit>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "calc/calculate_damage.hpp"
#include "calc/errors.hpp"
#include "calc/parse_number.hpp"
#include "planner/exact_decimal.hpp"
#include "planner/field_operands.hpp"
#include "planner/field_values.hpp"
#include "rules/full_stop.hpp"
#include "tests/planner/worked_example.hpp"

namespace {

using calc::Field;
using planner::BuildTexts;
using planner::ExactDecimal;
using planner::Outcome;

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
        for (std::size_t i = 0; i < planner::InputCount; ++i)
            MemoryFieldTexts::SetText(planner::InputField(i), inputs[i]);
    }

    void SetText(Field field, std::u16string_view text) override
    {
        MemoryFieldTexts::SetText(field, text);
        const std::array<double, planner::ResultCount> figures = {calc::MinDamage, calc::MaxDamage, calc::AvgDamage,
                                                                 calc::AvgDamage};
        for (std::size_t i = 0; i < planner::ResultCount; ++i)
            if (planner::Results[i] == field)
                outcome_.results[i] = planner::Shown{std::u16string(text), figures[i]};
    }

private:
    Outcome& outcome_;
};

// What the window's calculation itself gives over the texts.
Outcome CalculateDamageOver(const BuildTexts& texts, calc::TFormatSettings settings)
{
    calc::ProcessFormatSettings = settings;
    Outcome outcome;
    RecordingTexts recording(texts, outcome);
    try {
        calc::CalculateDamage(recording, [&](std::u16string_view message) { outcome.error = message; });
    } catch (const calc::Exception& e) {
        outcome.error = rules::WithFullStop(e.Message());
    }
    calc::ProcessFormatSettings = calc::TFormatSettings{};
    return outcome;
}

void ExpectSame(const Outcome& actual, const Outcome& expected)
{
    for (std::size_t i = 0; i < planner::ResultCount; ++i) {
        SCOPED_TRACE(std::string("result ") + std::to_string(i));
        ASSERT_EQ(actual.results[i].has_value(), expected.results[i].has_value());
        if (!expected.results[i])
            continue;
        EXPECT_EQ(actual.results[i]->text, expected.results[i]->text);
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
    std::size_t written;
    planner::Failure failure;
};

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
    const planner::Weighing weighing = planner::Weigh(planner::OperandsOf(Worked, {}));
    EXPECT_EQ(weighing.figures, (std::array<double, 4>{4383.225, 5738.04, 5060.6325, 7337.917125}));
    const Outcome outcome = planner::OutcomeOf(weighing, Worked, {});
    EXPECT_EQ(outcome.results[3]->text, u"7337");
    EXPECT_EQ(outcome.error, u"");
    // With the chance clamped from 150 to 100, and from -5 to 0.
    EXPECT_EQ(planner::Weigh(planner::OperandsOf(With(Worked, Field::edt9, u"150"), {})).figures[3], 12651.58125);
    EXPECT_EQ(planner::Weigh(planner::OperandsOf(With(Worked, Field::edt9, u"-5"), {})).figures[3], 5060.6325);
}

TEST(Weighing, NamesTheRefusedTextAsTheErrorDialogDoes)
{
    const BuildTexts texts = With(Worked, Field::edt5, u" 1,5 ");
    EXPECT_EQ(SetPath(texts, {}).error, u"' 1,5 ' is not a valid floating point value.");
    EXPECT_EQ(SetPath(With(Worked, Field::edt3, u"1e20"), {}).error, u"Invalid floating point operation.");
    EXPECT_EQ(SetPath(With(Worked, Field::edt9, u"x"), {}).error, calc::CritChanceMessage);
}

// An exact decimal converts as its written text does, overflow included, whatever the separator.
TEST(FieldValue, AnExactDecimalConvertsAsItsText)
{
    const auto same = [](const planner::FieldValue& a, const planner::FieldValue& b) {
        return a.has_value() == b.has_value() &&
               (!a || (a->signExponent() == b->signExponent() && a->significand() == b->significand()));
    };
    const calc::TFormatSettings point{};
    for (const std::u16string text :
         {u"0", u"-0", u"45", u"-12.5", u"0.1", u"1e-30", u"1e999", u"-1e-4940", u"18446744073709551615",
          u"18446744073709551616", u"123456789012345678901234567890", u"3.00000000000000000000000000001", u"1e4932"}) {
        SCOPED_TRACE(Printable(text));
        const ExactDecimal value = ExactDecimal::Of(text, point);
        for (const char16_t separator : {u'.', u','}) {
            const std::u16string written = value.Text(separator);
            EXPECT_TRUE(same(planner::ValueOf(value), planner::ValueOf(written, calc::TFormatSettings{separator})));
        }
        const ExactDecimal doubled = value + value;
        EXPECT_TRUE(same(planner::ValueOf(doubled), planner::ValueOf(doubled.Text(u'.'), point)));
    }
    EXPECT_FALSE(planner::ValueOf(ExactDecimal::Of(u"1e4932", point) + ExactDecimal::Of(u"1e4932", point)));
}

// Random sets of texts, each field drawn from everyday figures, signs, fractions, exponent forms,
// texts that are not numbers and figures at the edges of the ranges, with "." or "," as the
// separator. A field's text is sometimes an exact decimal's, the sum of two drawn texts, which the
// set path converts from the decimal.
class SetDrawer {
public:
    explicit SetDrawer(uint64_t seed) : random_(seed) {}

    struct Set {
        calc::TFormatSettings settings;
        BuildTexts texts;
        planner::FieldOperands operands;
    };

    Set Draw()
    {
        Set set;
        separator_ = Chance(0.3) ? u',' : u'.';
        set.settings.DecimalSeparator = separator_;
        for (std::size_t i = 0; i < planner::InputCount; ++i) {
            const Field field = planner::InputField(i);
            std::u16string text = FieldText(field);
            planner::FieldValue value = planner::ValueOf(text, set.settings);
            if (value && Chance(0.3)) {
                const std::u16string step = FieldText(field);
                if (planner::ValueOf(step, set.settings)) {
                    const ExactDecimal sum = ExactDecimal::Of(text, set.settings) + ExactDecimal::Of(step, set.settings);
                    text = sum.Text(separator_);
                    value = planner::ValueOf(sum);
                }
            }
            set.texts[i] = text;
            set.operands[i] = planner::OperandOf(field, value);
        }
        return set;
    }

private:
    bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    std::u16string Digits(int count)
    {
        std::u16string digits;
        for (int i = 0; i < count; ++i)
            digits += static_cast<char16_t>(u'0' + Between(0, 9));
        return digits;
    }

    // A whole number of 1 to `length` digits, so that small and large magnitudes are alike.
    std::u16string Whole(int length) { return Digits(Between(1, length)); }

    std::u16string Number(int length)
    {
        switch (Between(0, 9)) {
        case 0: return Whole(length) + separator_ + Digits(Between(1, 3));
        case 1: return separator_ + Digits(Between(1, 3));
        case 2: return Whole(length) + separator_;
        case 3: return Whole(2) + (Chance(0.5) ? u"e" : u"E") + (Chance(0.5) ? u"-" : u"+") + Digits(1);
        case 4: return Whole(2) + separator_ + Digits(1) + u"e" + Digits(Between(0, 1));
        case 5: return std::u16string(u"  ") + Whole(length) + u" ";
        default: return Whole(length);
        }
    }

    std::u16string Wild()
    {
        static const std::u16string texts[] = {
            u"",      u"abc",    u"- 5",    u"E5",    u"1e300", u"1e4932", u"1e4933", u"1e-5000", u"1e-4945", u"9e18",
            u"1e19",  u"-1e19",  u"1e15",   u"+",     u"-0",    u"0",      u"1 000",  u"5e",      u"-1e4000", u"1e17"};
        std::u16string text = texts[Between(0, std::size(texts) - 1)];
        if (Chance(0.2))
            text = Whole(2) + (separator_ == u'.' ? u',' : u'.') + Whole(1);  // the other separator
        return text;
    }

    std::u16string FieldText(Field field)
    {
        static const std::array<int, planner::InputCount> lengths = {5, 5, 6, 5, 5, 5, 4, 4, 5, 5, 4, 4};
        const int length = lengths[planner::InputIndex(field)];
        if (field == Field::edt9) {
            static const std::u16string chances[] = {u"150", u"100", u"-5", u"-0", u"0", u"101", u"1e3", u"x", u"-1e-3"};
            if (Chance(0.4))
                return chances[Between(0, std::size(chances) - 1)];
            if (Chance(0.1))
                return std::u16string(u"100") + separator_ + u"5";
        }
        if (Chance(field == Field::edt9 || field == Field::edt10 ? 0.08 : 0.015))
            return Wild();
        const std::u16string number = Number(length);
        return Chance(0.1) ? std::u16string(u"-") + number : number;
    }

    std::mt19937_64 random_;
    char16_t separator_ = u'.';
};

TEST(Weighing, AgreesWithTheCalculationOnRandomSets)
{
    SetDrawer drawer(0x5e7'9a7);
    std::array<int, 5> failures{};  // by planner::Failure
    for (int i = 0; i < 100000; ++i) {
        const SetDrawer::Set set = drawer.Draw();
        SCOPED_TRACE(std::string("set ") + std::to_string(i) + " " + Printable(set.texts) + " with '" +
                     static_cast<char>(set.settings.DecimalSeparator) + "'");
        const planner::Weighing weighing = planner::Weigh(set.operands);
        ++failures[static_cast<std::size_t>(weighing.failure)];
        ExpectSame(planner::OutcomeOf(weighing, set.texts, set.settings), CalculateDamageOver(set.texts, set.settings));
        if (HasFailure())
            return;
    }
    // The draws reach every way a calculation ends, each in more than 1 % of the sets.
    for (const int count : failures)
        EXPECT_GT(count, 1000);
}

#if !defined(__EMSCRIPTEN__)
// Threads that weigh at once get what one thread gets, as no weighing shares any state.
TEST(Weighing, GivesTheSameOnManyThreadsAtOnce)
{
    SetDrawer drawer(0x7417);
    std::vector<SetDrawer::Set> sets;
    for (int i = 0; i < 4000; ++i)
        sets.push_back(drawer.Draw());
    std::vector<planner::Weighing> alone;
    for (const SetDrawer::Set& set : sets)
        alone.push_back(planner::Weigh(set.operands));
    std::vector<std::vector<planner::Weighing>> together(4, std::vector<planner::Weighing>(sets.size()));
    {
        std::vector<std::jthread> threads;
        for (auto& results : together)
            threads.emplace_back([&] {
                for (int round = 0; round < 5; ++round)
                    for (std::size_t i = 0; i < sets.size(); ++i)
                        results[i] = planner::Weigh(sets[i].operands);
            });
    }
    for (const auto& results : together)
        for (std::size_t i = 0; i < sets.size(); ++i) {
            ASSERT_EQ(results[i].written, alone[i].written);
            ASSERT_EQ(results[i].failure, alone[i].failure);
            ASSERT_EQ(results[i].figures, alone[i].figures);
        }
}
#endif

}  // namespace
