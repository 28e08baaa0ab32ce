// The commands over a recording stand-in for a front end's controls.
#include <QTest>
#include <string>
#include <utility>
#include <vector>

#include "calc/calculate_damage.hpp"
#include "calc/errors.hpp"
#include "commands/commands.hpp"

using calc::Field;

namespace {

// Remembers every write, selection and message, in order.
class RecordingControls : public commands::WindowControls, private calc::FieldTexts {
public:
    // Owns copies of the texts, so the record stays valid after the views passed to SetText have
    // gone.
    std::vector<std::pair<Field, std::u16string>> writes;
    std::vector<Field> selections;
    std::vector<std::u16string> messages;

    // The object is its own FieldTexts, so whatever a command writes through this reference passes
    // through SetText below and is recorded. The base is private, which leaves this as the way in
    // for outside code.
    calc::FieldTexts& Texts() override { return *this; }
    void SelectAll(Field field) override { selections.push_back(field); }
    const calc::MessageSink& ShowMessage() override { return sink_; }

    std::u16string Text(Field field) const override { return texts_.Text(field); }
    void SetText(Field field, std::u16string_view text) override
    {
        // Recorded even when the text equals the one already there, so a needless write shows up
        // in the comparison.
        writes.emplace_back(field, text);
        texts_.SetText(field, text);
    }
    // Sets a text without recording it, as the user's typing does.
    void Type(Field field, std::u16string_view text) { texts_.SetText(field, text); }

private:
    calc::MemoryFieldTexts texts_;
    // Captures this, so a copy of the object would report into the original's messages. The tests
    // keep one local object each and pass it by reference.
    calc::MessageSink sink_ = [this](std::u16string_view text) { messages.emplace_back(text); };
};

using Writes = std::vector<std::pair<Field, std::u16string>>;

// In numeric order, which the selection test relies on when it compares the recorded sequence with
// this array.
constexpr Field Inputs[] = {Field::edt1, Field::edt2, Field::edt3, Field::edt4,  Field::edt5,  Field::edt6,
                            Field::edt7, Field::edt8, Field::edt9, Field::edt10, Field::edt11, Field::edt12};
// The labels that Calculate fills; the resets must leave them alone.
constexpr Field Results[] = {Field::lbl17, Field::lbl18, Field::lbl21, Field::lbl29};

// Builds the expected record of a reset: one write of "0" for each field, in the order given.
Writes Zeros(std::initializer_list<Field> fields)
{
    Writes writes;
    for (Field field : fields)
        writes.emplace_back(field, u"0");
    return writes;
}

// The worked example: weapon 45 to 52, main stat 2000, extra 10 to 20, skill 250 %, skill bonus
// 15 %, element 20 %, critical chance 30 %, critical bonus 150 %, elite 10 %, race 5 %.
void TypeWorkedExample(RecordingControls& controls)
{
    const std::pair<Field, std::u16string_view> inputs[] = {
        {Field::edt1, u"45"},  {Field::edt2, u"52"},  {Field::edt3, u"2000"}, {Field::edt4, u"10"},
        {Field::edt5, u"20"},  {Field::edt6, u"250"}, {Field::edt7, u"15"},   {Field::edt8, u"20"},
        {Field::edt9, u"30"},  {Field::edt10, u"150"}, {Field::edt11, u"10"}, {Field::edt12, u"5"},
    };
    for (const auto& [field, text] : inputs)
        controls.Type(field, text);
}

}  // namespace

// The alias matters here: the comma inside the pair's template arguments would otherwise split the
// macro's argument.
Q_DECLARE_METATYPE(Writes)

class CommandsTest : public QObject {
    Q_OBJECT

private slots:
    void resets_data();
    void resets();
    void selectFieldOnlySelects();
    void calculateWritesTheResults();
    void calculateReportsTheCriticalChanceThroughTheSink();
    void calculateLetsABaseFailureLeave();
};

void CommandsTest::resets_data()
{
    QTest::addColumn<bool>("keepWeapon");
    QTest::addColumn<std::vector<Field>>("alreadyZero");
    QTest::addColumn<Writes>("expected");

    QTest::newRow("reset all, every field in order")
        << false << std::vector<Field>{}
        << Zeros({Field::edt1, Field::edt2, Field::edt3, Field::edt4, Field::edt5, Field::edt6, Field::edt7,
                  Field::edt8, Field::edt9, Field::edt10, Field::edt11, Field::edt12});
    // A field already showing "0" must not be written again, so edt1, edt5 and edt12 are absent
    // from the expected writes.
    QTest::newRow("reset all leaves fields showing 0 alone")
        << false << std::vector<Field>{Field::edt1, Field::edt5, Field::edt12}
        << Zeros({Field::edt2, Field::edt3, Field::edt4, Field::edt6, Field::edt7, Field::edt8, Field::edt9,
                  Field::edt10, Field::edt11});
    QTest::newRow("reset all but the weapon, in order")
        << true << std::vector<Field>{}
        << Zeros({Field::edt3, Field::edt4, Field::edt5, Field::edt6, Field::edt7, Field::edt8, Field::edt9,
                  Field::edt10, Field::edt11, Field::edt12});
    QTest::newRow("reset all but the weapon leaves fields showing 0 alone")
        << true << std::vector<Field>{Field::edt3, Field::edt9}
        << Zeros({Field::edt4, Field::edt5, Field::edt6, Field::edt7, Field::edt8, Field::edt10, Field::edt11,
                  Field::edt12});
}

void CommandsTest::resets()
{
    QFETCH(bool, keepWeapon);
    QFETCH(std::vector<Field>, alreadyZero);
    QFETCH(Writes, expected);
    RecordingControls controls;
    // Every input first gets a text other than "0", then the fields of the row are set to "0"; the
    // other way round, the second loop would undo the first. Type records nothing, so writes will
    // hold the command's own work alone.
    for (Field field : Inputs)
        controls.Type(field, u"17");
    for (Field field : alreadyZero)
        controls.Type(field, u"0");
    for (Field result : Results)
        controls.Type(result, u"4383");

    if (keepWeapon)
        commands::ResetAllButWeapon(controls);
    else
        commands::ResetAll(controls);

    // Compares number, order and texts of the writes in one go.
    QCOMPARE(controls.writes, expected);
    for (Field field : Inputs) {
        // With the weapon kept, edt1 and edt2 still show the typed "17" and the other ten inputs
        // show "0".
        const bool weapon = field == Field::edt1 || field == Field::edt2;
        QCOMPARE(controls.Texts().Text(field), (keepWeapon && weapon) ? u"17" : u"0");
    }
    // The results stay as they were, though they no longer match the inputs.
    for (Field result : Results)
        QCOMPARE(controls.Texts().Text(result), u"4383");
    QVERIFY(controls.selections.empty());
    QVERIFY(controls.messages.empty());
}

void CommandsTest::selectFieldOnlySelects()
{
    RecordingControls controls;
    for (Field field : Inputs)
        commands::SelectField(controls, field);
    // One selection for each call, in call order, and no text written.
    QCOMPARE(controls.selections, std::vector<Field>(std::begin(Inputs), std::end(Inputs)));
    QVERIFY(controls.writes.empty());
}

void CommandsTest::calculateWritesTheResults()
{
    RecordingControls controls;
    TypeWorkedExample(controls);

    commands::Calculate(controls);

    // The figures agree with fractions being cut off: the middle of 4383 and 5738 is 5060.5, shown
    // as 5060, and 5060 * (1 + 0.30 * 1.50) is 7337. The extra parentheses keep the commas in the
    // braces from splitting the macro's arguments.
    QCOMPARE(controls.writes, (Writes{{Field::lbl17, u"4383"}, {Field::lbl18, u"5738"}, {Field::lbl21, u"5060"},
                                      {Field::lbl29, u"7337"}}));
    QVERIFY(controls.messages.empty());
}

void CommandsTest::calculateReportsTheCriticalChanceThroughTheSink()
{
    RecordingControls controls;
    TypeWorkedExample(controls);
    controls.Type(Field::edt9, u"abc");

    commands::Calculate(controls);

    // A critical chance that is no number gives exactly one message and does not stop the
    // calculation: the minimum is still 4383, while the result that depends on the chance is "0".
    // The faulty text stays in edt9 for the user to correct.
    QCOMPARE(controls.messages, std::vector<std::u16string>{std::u16string(calc::CritChanceMessage)});
    QCOMPARE(controls.Texts().Text(Field::lbl17), u"4383");
    QCOMPARE(controls.Texts().Text(Field::lbl29), u"0");
    QCOMPARE(controls.Texts().Text(Field::edt9), u"abc");
}

void CommandsTest::calculateLetsABaseFailureLeave()
{
    RecordingControls controls;
    TypeWorkedExample(controls);
    // Unlike the critical chance, an unreadable weapon value is not turned into a message; the
    // exception has to reach the caller.
    controls.Type(Field::edt1, u"");

    try {
        commands::Calculate(controls);
        QFAIL("an empty field must not calculate");
    } catch (const calc::EConvertError& error) {
        // The message quotes the offending text, so an empty field gives an empty pair of quotes.
        QCOMPARE(error.Message(), u"'' is not a valid floating point value");
    }
    // The failure comes before the first write, so no half-updated set of results is left on show.
    QVERIFY(controls.writes.empty());
    QVERIFY(controls.messages.empty());
}

QTEST_APPLESS_MAIN(CommandsTest)
#include "tst_commands.moc"
