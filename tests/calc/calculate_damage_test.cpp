/*
 * Runs the damage calculation on field texts held in memory and checks the labels, the global
 * figures, the order of steps and the errors. Enter fills the fields without recording, Run
 * empties the event log and calculates, and the recording class notes what the calculation reads,
 * writes and reports. A failure in the base stage leaves as an exception, while one in the later
 * critical-hit stage goes to the message sink. The figures and the format settings are global: the
 * fixture resets the settings around each test, but not the figures.
 */
#include "calc/calculate_damage.hpp"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "calc/errors.hpp"
#include "calc/format_settings.hpp"
#include "extended_testing.hpp"

namespace calc {
namespace {

using testing::Printable;
using Inputs = std::vector<std::pair<Field, std::u16string>>;

// Compared exactly, without tolerance, so a difference in the last bit counts as a new state or a
// failure.
struct Figures {
    double min, max, avg;
    bool operator==(const Figures&) const = default;
};

Figures CurrentFigures()
{
    return {MinDamage, MaxDamage, AvgDamage};
}

enum class Action { Read, Write, Sink };

// For a Sink event the text is the message and the field is a mere filler, since a message belongs
// to no field.
struct Event {
    Action action;
    Field field;
    std::u16string text;
    Figures figures;
};

// Keeps every read, write and sink call of a run in order, with the three figures as they
// stood at that moment, so that a run can be followed step by step.
class RecordingTexts : public MemoryFieldTexts {
public:
    // The interface makes reading const, yet a read has to be logged, which is why the event list
    // is mutable.
    std::u16string Text(Field field) const override
    {
        std::u16string text = MemoryFieldTexts::Text(field);
        events.push_back({Action::Read, field, text, CurrentFigures()});
        return text;
    }

    void SetText(Field field, std::u16string_view text) override
    {
        MemoryFieldTexts::SetText(field, text);
        events.push_back({Action::Write, field, std::u16string(text), CurrentFigures()});
    }

    void RecordSink(std::u16string_view message)
    {
        events.push_back({Action::Sink, Field::edt1, std::u16string(message), CurrentFigures()});
    }

    mutable std::vector<Event> events;
};

// The worked example: weapon 45 to 52, main stat 2000, extra damage 10 to 20, skill 250 %,
// bonuses 15, 20, 10 and 5, critical chance 30 and critical bonus 150.
const Inputs WorkedExample = {
    {Field::edt1, u"45"}, {Field::edt2, u"52"},  {Field::edt3, u"2000"}, {Field::edt4, u"10"},
    {Field::edt5, u"20"}, {Field::edt6, u"250"}, {Field::edt7, u"15"},   {Field::edt8, u"20"},
    {Field::edt9, u"30"}, {Field::edt10, u"150"}, {Field::edt11, u"10"}, {Field::edt12, u"5"},
};

// Every field that takes only digits at the most digits it takes.
const Inputs Largest = {
    {Field::edt1, u"99999"}, {Field::edt2, u"99999"},  {Field::edt3, u"999999"}, {Field::edt4, u"99999"},
    {Field::edt5, u"99999"}, {Field::edt6, u"99999"},  {Field::edt7, u"9999"},   {Field::edt8, u"9999"},
    {Field::edt10, u"99999"}, {Field::edt11, u"9999"}, {Field::edt12, u"9999"},
};

// Appends the changes without removing the entries they override, and relies on Enter applying the
// list in order. In hugeWithBonuses, edt9 occurs as 100 and later as 30, so 30 is what stays.
Inputs With(Inputs base, const Inputs& changes)
{
    base.insert(base.end(), changes.begin(), changes.end());
    return base;
}

class CalculateDamageTest : public ::testing::Test {
protected:
    // Reset on both sides, so a test that switches to a comma neither inherits a separator nor
    // leaves one behind.
    void SetUp() override { ProcessFormatSettings = TFormatSettings{u'.'}; }
    void TearDown() override { ProcessFormatSettings = TFormatSettings{u'.'}; }

    // Later entries win, so a case can start from a base and change a few fields.
    void Enter(const Inputs& inputs)
    {
        // The qualified call goes past the recording override, so preparing the fields leaves no
        // events. Fields that are not listed keep the text they had.
        for (const auto& [field, text] : inputs)
            texts.MemoryFieldTexts::SetText(field, text);
        // A marker that no calculation would produce: if it is still there after a run, the
        // expected figure was not written.
        texts.MemoryFieldTexts::SetText(Field::lbl29, u"previous");
    }

    // Clears the events but not the messages, so a test that runs several cases has to clear those
    // itself when a case may leave one.
    void Run()
    {
        texts.events.clear();
        CalculateDamage(texts, sink);
    }

    std::vector<std::pair<Field, std::u16string>> Writes() const
    {
        std::vector<std::pair<Field, std::u16string>> writes;
        for (const Event& event : texts.events)
            if (event.action == Action::Write)
                writes.emplace_back(event.field, event.text);
        return writes;
    }

    // Reads past the recording as well, so that looking at a label adds no event to the log being
    // checked.
    std::string Shown(Field field) const { return Printable(texts.MemoryFieldTexts::Text(field)); }

    RecordingTexts texts;
    std::vector<std::u16string> messages;
    // The message goes into the event log too, which lets a test check its place among the reads
    // and writes.
    MessageSink sink = [this](std::u16string_view message) {
        messages.emplace_back(message);
        texts.RecordSink(message);
    };
};

TEST_F(CalculateDamageTest, WorkedExampleStepByStep)
{
    Enter(WorkedExample);
    // Since -1 is none of the expected figures, the first state of 0, 0, 0 shows that clearing
    // came before the first read.
    MinDamage = MaxDamage = AvgDamage = -1;  // a run first clears what an earlier one left
    Run();

    std::vector<Figures> states;
    // Equal neighbours are merged, and a change shows up only at the next event. Both main-stat
    // products therefore appear as one step: 55 and 72 times 2000 / 100 give 1100 and 1440.
    for (const Event& event : texts.events)
        if (states.empty() || !(states.back() == event.figures))
            states.push_back(event.figures);
    // The figures as the run's reads and writes see them: the two sums one after the other,
    // then both main-stat products, both skill products, the average, the expected figure.
    const std::vector<Figures> expected = {
        {0, 0, 0},
        {55, 0, 0},
        {55, 72, 0},
        {1100, 1440, 0},
        {4383.225, 5738.04, 0},
        {4383.225, 5738.04, 5060.6325},
        {4383.225, 5738.04, 7337.917125},
    };
    // Must stop the test on a mismatch, because the loop indexes expected by the position in
    // states.
    ASSERT_EQ(states.size(), expected.size());
    for (std::size_t i = 0; i < states.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(states[i].min, expected[i].min);
        EXPECT_EQ(states[i].max, expected[i].max);
        EXPECT_EQ(states[i].avg, expected[i].avg);
    }
    // The last event already saw the final figures, so nothing may change them after it.
    EXPECT_TRUE(CurrentFigures() == expected.back());

    const std::vector<std::pair<Field, std::u16string>> writes = {
        {Field::lbl17, u"4383"}, {Field::lbl18, u"5738"}, {Field::lbl21, u"5060"}, {Field::lbl29, u"7337"}};
    EXPECT_EQ(Writes(), writes);
    EXPECT_TRUE(messages.empty());
}

TEST_F(CalculateDamageTest, CritChanceIsClampedByRewritingItsText)
{
    struct Case {
        std::u16string before;
        std::u16string after;  // empty: not rewritten
        double expected;
        std::u16string shown;
    };
    // Both limits are inclusive: 100, 0 and -0 keep their text, while 100.5 and -5 are replaced.
    // At 100 with a bonus of 150 the average 5060.6325 is multiplied by 2.5, at 12.5 by 1.1875.
    const std::vector<Case> cases = {
        {u"100", u"", 12651.58125, u"12651"},
        {u"150", u"100", 12651.58125, u"12651"},
        {u"100.5", u"100", 12651.58125, u"12651"},
        {u"-5", u"0", 5060.6325, u"5060"},
        {u"-0", u"", 5060.6325, u"5060"},
        {u"12.5", u"", 6009.501093749999, u"6009"},
        {u"0", u"", 5060.6325, u"5060"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Printable(c.before));
        Enter(With(WorkedExample, {{Field::edt9, c.before}}));
        Run();
        std::vector<std::pair<Field, std::u16string>> writes = {
            {Field::lbl17, u"4383"}, {Field::lbl18, u"5738"}, {Field::lbl21, u"5060"}};
        // The rewrite is expected between the average and the expected figure, so its place in the
        // list matters as well as its text.
        if (!c.after.empty())
            writes.emplace_back(Field::edt9, c.after);
        writes.emplace_back(Field::lbl29, c.shown);
        EXPECT_EQ(Writes(), writes);
        EXPECT_EQ(AvgDamage, c.expected);
        EXPECT_TRUE(messages.empty());
    }
}

TEST_F(CalculateDamageTest, GuardedStageFailureGoesToTheSinkOnceAsTheLastAction)
{
    struct Case {
        std::u16string critChance, critBonus, critChanceAfter;
    };
    // By this stage the three base labels are written, and they must survive the failure. With a
    // bonus of 1e18 the expected figure is about 5.06E19, which a double holds but a signed 64-bit
    // integer, ending near 9.22E18, does not.
    const std::vector<Case> cases = {
        {u"abc", u"150", u"abc"},
        {u"", u"150", u""},
        {u"150", u"", u"100"},       // the clamp is written before the failure
        {u"-5", u"x", u"0"},
        {u"30", u"1e4000", u"30"},   // the expected figure beyond the double range
        {u"100", u"1e18", u"100"},   // the expected figure beyond the 64-bit range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Printable(c.critChance + u" / " + c.critBonus));
        messages.clear();
        Enter(With(WorkedExample, {{Field::edt9, c.critChance}, {Field::edt10, c.critBonus}}));
        Run();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(Printable(messages[0]), Printable(CritChanceMessage));
        // Together with the single message this shows that the run stops at the failure and does
        // not write the last label.
        EXPECT_EQ(texts.events.back().action, Action::Sink);
        EXPECT_EQ(Shown(Field::lbl17), "4383");
        EXPECT_EQ(Shown(Field::lbl18), "5738");
        EXPECT_EQ(Shown(Field::lbl21), "5060");
        EXPECT_EQ(Shown(Field::lbl29), "previous");
        EXPECT_EQ(Shown(Field::edt9), Printable(c.critChanceAfter));
    }
}

TEST_F(CalculateDamageTest, BaseStageErrorsLeaveUncaughtKeepingEarlierWrites)
{
    struct Case {
        const char* name;
        Inputs inputs;
        const char* kind;
        std::u16string message;
        std::vector<std::pair<Field, std::u16string>> writes;
    };
    const std::u16string overflow = u"Floating point overflow";
    const std::u16string invalid = u"Invalid floating point operation";
    // Cases with two bad fields fix the reading order, since the message quotes the text rejected
    // first. A crit chance of 500 that stays 500 shows that the clamp was not reached.
    const std::vector<Case> cases = {
        {"empty weapon low", With(WorkedExample, {{Field::edt1, u""}, {Field::edt9, u"500"}}), "EConvertError",
         u"'' is not a valid floating point value", {}},
        {"first rejected in step order", With(WorkedExample, {{Field::edt1, u""}, {Field::edt4, u"x"}}),
         "EConvertError", u"'' is not a valid floating point value", {}},
        {"extra low before weapon high", With(WorkedExample, {{Field::edt2, u"y"}, {Field::edt4, u"x"}}),
         "EConvertError", u"'x' is not a valid floating point value", {}},
        {"extra high before main stat", With(WorkedExample, {{Field::edt3, u"y"}, {Field::edt5, u" x "}}),
         "EConvertError", u"' x ' is not a valid floating point value", {}},
        {"race bonus before crit chance", With(WorkedExample, {{Field::edt12, u"1 2"}, {Field::edt9, u"q"}}),
         "EConvertError", u"'1 2' is not a valid floating point value", {}},
        {"weapon low beyond the double range", With(WorkedExample, {{Field::edt1, u"9E999"}}), "EOverflow", overflow,
         {}},
        {"skill product beyond the extended range",
         With(WorkedExample, {{Field::edt1, u"1e300"}, {Field::edt6, u"1e4900"}}), "EOverflow", overflow, {}},
        {"minimum beyond 64 bits", With(Largest, {{Field::edt9, u"500"}}), "EInvalidOp", invalid, {}},
        {"maximum beyond 64 bits, minimum already shown",
         With(Largest, {{Field::edt1, u"0"}, {Field::edt4, u"0"}}), "EInvalidOp", invalid, {{Field::lbl17, u"0"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Enter(c.inputs);
        // Taken from the field and not from the case, because the last case enters no crit chance
        // and still has the 500 of the case before it.
        const std::u16string critChance = texts.MemoryFieldTexts::Text(Field::edt9);
        try {
            Run();
            // Reached only when Run returns normally; without it a missing exception would pass
            // unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            // The handler takes the base class, so the concrete kind of error is told apart by its
            // class name.
            EXPECT_STREQ(e.ClassName(), c.kind);
            EXPECT_EQ(Printable(e.Message()), Printable(c.message));
        }
        EXPECT_EQ(Writes(), c.writes);
        EXPECT_EQ(Shown(Field::edt9), Printable(critChance));
        EXPECT_TRUE(messages.empty());
    }
}

TEST_F(CalculateDamageTest, ResultsAreCutTowardZeroAndShownInTheGeneralForm)
{
    struct Case {
        const char* name;
        Inputs inputs;
        std::array<std::u16string, 4> shown;  // lbl17, lbl18, lbl21, lbl29
        bool sinkCalled;
    };
    // With the bonuses at 0 the base figures have thirteen digits and are shown in full. The
    // critical factor 1000.99 lifts the expected figure to sixteen digits, where the label changes
    // to fifteen significant digits and an exponent.
    const Inputs huge = With(Largest, {{Field::edt7, u"0"}, {Field::edt8, u"0"}, {Field::edt11, u"0"},
                                       {Field::edt12, u"0"}, {Field::edt9, u"100"}});
    const Inputs hugeWithBonuses =
        With(huge, {{Field::edt7, u"9999"}, {Field::edt8, u"9999"}, {Field::edt9, u"30"}, {Field::edt10, u"150"}});
    // The average case separates two orders of work: 10.6 and 11.6 average to 11.1, shown as 11,
    // whereas the cut figures 10 and 11 would give 10. In the case between -1 and 0 the minimum is
    // -0.5, which must appear as 0 without a sign.
    const std::vector<Case> cases = {
        {"starting state", {}, {u"0", u"0", u"0", u"0"}, false},
        {"average of the untruncated figures",
         {{Field::edt1, u"53"}, {Field::edt2, u"58"}, {Field::edt3, u"20"}, {Field::edt6, u"100"}},
         {u"10", u"11", u"11", u"11"}, false},
        // Rounding every operation to double would give 28.999999999999996 here.
        {"29 and not 28",
         {{Field::edt1, u"100"}, {Field::edt2, u"100"}, {Field::edt3, u"29"}, {Field::edt6, u"100"}},
         {u"29", u"29", u"29", u"29"}, false},
        {"a figure between -1 and 0",
         {{Field::edt1, u"-1"}, {Field::edt2, u"1"}, {Field::edt3, u"50"}, {Field::edt6, u"100"}},
         {u"0", u"0", u"0", u"0"}, false},
        {"crit bonus 0", With(WorkedExample, {{Field::edt10, u"0"}}), {u"4383", u"5738", u"5060", u"5060"}, false},
        {"sixteen digits", huge, {u"1999958000239", u"1999958000239", u"1999958000239", u"2.00193795866024E15"},
         false},
        {"seventeen digits", hugeWithBonuses,
         {u"2.03975318452836E16", u"2.03975318452836E16", u"2.03975318452836E16", u"2.95764211756612E16"}, false},
        {"expected figure beyond 64 bits",
         With(hugeWithBonuses, {{Field::edt11, u"999"}, {Field::edt9, u"100"}, {Field::edt10, u"99999"}}),
         {u"2.24168874979666E17", u"2.24168874979666E17", u"2.24168874979666E17", u"previous"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Most cases here list few fields, so each needs fresh texts; otherwise values from the
        // previous case would remain in the others. The sink reaches the texts through the fixture
        // and keeps recording after the assignment.
        texts = RecordingTexts();
        messages.clear();
        Enter(c.inputs);
        Run();
        EXPECT_EQ(Shown(Field::lbl17), Printable(c.shown[0]));
        EXPECT_EQ(Shown(Field::lbl18), Printable(c.shown[1]));
        EXPECT_EQ(Shown(Field::lbl21), Printable(c.shown[2]));
        EXPECT_EQ(Shown(Field::lbl29), Printable(c.shown[3]));
        EXPECT_EQ(messages.size(), c.sinkCalled ? 1u : 0u);
    }
}

// Looks at the stored doubles themselves, where the label test sees only the figure after it was
// cut.
TEST_F(CalculateDamageTest, MinDamageOf29IsExactInExtendedPrecision)
{
    Enter({{Field::edt1, u"100"}, {Field::edt2, u"100"}, {Field::edt3, u"29"}, {Field::edt6, u"100"}});
    Run();
    EXPECT_EQ(MinDamage, 29.0);
    EXPECT_EQ(AvgDamage, 29.0);
}

TEST_F(CalculateDamageTest, FollowsACommaSeparator)
{
    // The separator governs both directions: it decides which texts are accepted as numbers and
    // how the labels are written.
    ProcessFormatSettings = TFormatSettings{u','};
    Enter(With(WorkedExample, {{Field::edt9, u"12,5"}}));
    Run();
    EXPECT_EQ(Shown(Field::lbl29), "6009");
    EXPECT_TRUE(messages.empty());

    // With a comma in force the point makes the crit chance unreadable, and that failure belongs
    // to the guarded stage, so it yields a message and no exception.
    Enter(With(WorkedExample, {{Field::edt9, u"12.5"}}));
    Run();
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(Shown(Field::lbl29), "previous");

    // Drops the message that the rejected text just caused, so the final check speaks for the last
    // run alone.
    messages.clear();
    Enter(With(Largest, {{Field::edt7, u"0"}, {Field::edt8, u"0"}, {Field::edt11, u"0"}, {Field::edt12, u"0"},
                         {Field::edt9, u"100"}}));
    Run();
    EXPECT_EQ(Shown(Field::lbl29), "2,00193795866024E15");
    EXPECT_TRUE(messages.empty());
}

TEST_F(CalculateDamageTest, ASecondRunOnTheSameTextsChangesNothing)
{
    Enter(With(WorkedExample, {{Field::edt9, u"150"}}));
    Run();
    const std::string afterFirst = Shown(Field::lbl29);
    // There is no Enter between the runs, so the second one starts from the crit chance of 100
    // that the first wrote back. That value is within the limits, which leaves four label writes
    // and no rewrite of edt9.
    texts.events.clear();
    CalculateDamage(texts, sink);
    EXPECT_EQ(Shown(Field::edt9), "100");
    const std::vector<std::pair<Field, std::u16string>> writes = {
        {Field::lbl17, u"4383"}, {Field::lbl18, u"5738"}, {Field::lbl21, u"5060"}, {Field::lbl29, u"12651"}};
    EXPECT_EQ(Writes(), writes);
    EXPECT_EQ(afterFirst, "12651");
}

}  // namespace
}  // namespace calc
