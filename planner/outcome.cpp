/*
 * Runs the core's calculation on a copy of a build's texts and gathers the result texts, the
 * figures behind them and any error. The core reads and writes through RecordingTexts, which files
 * each of the four results in the Outcome as it is written, so results written before a failure
 * survive it. The core works on global figures and settings, so KeptCoreState saves them before
 * the run and puts them back after it.
 */
#include "planner/outcome.hpp"

#include <exception>

#include "calc/calculate_damage.hpp"
#include "rules/error_description.hpp"
#include "rules/full_stop.hpp"

namespace planner {
namespace {

// The core's state that a calculation changes besides its texts.
class KeptCoreState {
public:
    KeptCoreState()
        : min_(calc::MinDamage), max_(calc::MaxDamage), avg_(calc::AvgDamage), settings_(calc::ProcessFormatSettings)
    {
    }
    ~KeptCoreState()
    {
        calc::MinDamage = min_;
        calc::MaxDamage = max_;
        calc::AvgDamage = avg_;
        calc::ProcessFormatSettings = settings_;
    }
    KeptCoreState(const KeptCoreState&) = delete;
    KeptCoreState& operator=(const KeptCoreState&) = delete;

private:
    double min_;
    double max_;
    double avg_;
    calc::TFormatSettings settings_;
};

// The texts of one calculation, which note the figure behind each result as it is written:
// the calculation stores a figure just before it shows it.
class RecordingTexts : public calc::FieldTexts {
public:
    RecordingTexts(const BuildTexts& inputs, Outcome& outcome) : outcome_(outcome)
    {
        for (std::size_t i = 0; i < InputCount; ++i)
            texts_.SetText(InputField(i), inputs[i]);
    }

    std::u16string Text(calc::Field field) const override { return texts_.Text(field); }

    void SetText(calc::Field field, std::u16string_view text) override
    {
        texts_.SetText(field, text);
        for (std::size_t i = 0; i < ResultCount; ++i)
            if (Results[i] == field)
                outcome_.results[i] = Shown{std::u16string(text), FigureBehind(field)};
    }

private:
    // lbl21 and lbl29 both take AvgDamage, so the figure has to be read during the write; read
    // after the run, both would get whatever was stored last.
    static double FigureBehind(calc::Field result)
    {
        switch (result) {
        case calc::Field::lbl17: return calc::MinDamage;
        case calc::Field::lbl18: return calc::MaxDamage;
        default: return calc::AvgDamage;
        }
    }

    calc::MemoryFieldTexts texts_;
    Outcome& outcome_;
};

}  // namespace

Outcome Calculate(const BuildTexts& texts, calc::TFormatSettings settings)
{
    // Must come before the settings are replaced, since it saves the values it finds; its
    // destructor restores them on every way out.
    const KeptCoreState kept;
    calc::ProcessFormatSettings = settings;
    Outcome outcome;
    RecordingTexts recording(texts, outcome);
    try {
        // A message passed to the callback is kept as it stands, while a thrown failure is
        // described and given its full stop below.
        calc::CalculateDamage(recording, [&](std::u16string_view message) { outcome.error = message; });
    } catch (...) {
        outcome.error = rules::WithFullStop(rules::DescribeError(std::current_exception()).message);
    }
    return outcome;
}

}  // namespace planner
