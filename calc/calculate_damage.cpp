#include "calc/calculate_damage.hpp"

#include <array>
#include <cstddef>

#include "calc/errors.hpp"
#include "calc/extended.hpp"
#include "calc/format_number.hpp"
#include "calc/format_settings.hpp"
#include "calc/parse_number.hpp"
#include "calc/trunc_to_int64.hpp"

namespace calc {

double MinDamage = 0;
double MaxDamage = 0;
double AvgDamage = 0;

namespace {

// Every operation of the formula is rounded in the extended format, and an overflow
// fails at once, as the hardware raises it with the overflow exception unmasked.
template <Extended (*Operation)(Extended, Extended, ArithmeticFlags&)>
Extended Checked(Extended a, Extended b)
{
    ArithmeticFlags flags;
    const Extended result = Operation(a, b, flags);
    if (flags.overflow)
        throw EOverflow();
    return result;
}

constexpr auto Plus = Checked<Add>;
constexpr auto Minus = Checked<Subtract>;
constexpr auto Times = Checked<Multiply>;
constexpr auto Over = Checked<Divide>;

// Storing into a figure rounds to the nearest double; beyond the double range it fails.
void Assign(double& figure, Extended value)
{
    ArithmeticFlags flags;
    const double stored = ToDouble(value, flags);
    if (flags.overflow)
        throw EOverflow();
    figure = stored;
}

// A later step reads a figure back as the double it holds.
Extended Read(double figure)
{
    return Extended::FromDouble(figure);
}

Extended Convert(const FieldTexts& texts, Field field)
{
    return ParseNumber(texts.Text(field), ProcessFormatSettings);
}

// Results are shown cut toward zero, never rounded.
void Show(FieldTexts& texts, Field label, double figure)
{
    const int64_t whole = TruncToInt64(Read(figure));
    texts.SetText(label, FormatNumber(Extended::FromInt64(whole), ProcessFormatSettings));
}

struct Constants {
    Extended one = Extended::FromInt64(1);
    Extended two = Extended::FromInt64(2);
    Extended hundred = Extended::FromInt64(100);
};

const Constants& Exact()
{
    static const Constants constants;
    return constants;
}

// The skill share and the four bonus factors, the same for both figures. None of them can
// overflow (a division by 100, or 100 added to a finite value), so forming them once, ahead
// of the products, fails exactly where forming them inside each product would.
class SkillFactors {
public:
    explicit SkillFactors(const FieldTexts& texts)
    {
        const Extended hundred = Exact().hundred;
        skillShare_ = Over(Convert(texts, Field::edt6), hundred);
        const Field bonuses[] = {Field::edt7, Field::edt8, Field::edt11, Field::edt12};
        for (std::size_t i = 0; i < bonusFactors_.size(); ++i)
            bonusFactors_[i] = Over(Plus(Convert(texts, bonuses[i]), hundred), hundred);
    }

    // Left to right: the skill share times the figure, then each bonus factor in turn.
    Extended Apply(Extended figure) const
    {
        Extended product = Times(skillShare_, figure);
        for (const Extended factor : bonusFactors_)
            product = Times(product, factor);
        return product;
    }

private:
    Extended skillShare_;
    std::array<Extended, 4> bonusFactors_;
};

// The expected figure once critical hits are counted: clamps the chance by rewriting its
// text, then writes the result. Any failure in here is the caller's to report.
void CriticalHitStage(FieldTexts& texts)
{
    const Constants& exact = Exact();
    if (Convert(texts, Field::edt9) > exact.hundred)
        texts.SetText(Field::edt9, u"100");
    // Reads back what the upper clamp may have written; -0 is not below zero.
    if (Convert(texts, Field::edt9) < Extended())
        texts.SetText(Field::edt9, u"0");
    const Extended critBonus = Convert(texts, Field::edt10);
    const Extended critChance = Convert(texts, Field::edt9);  // now within 0..100

    const Extended average = Read(AvgDamage);
    const Extended chanceShare = Over(critChance, exact.hundred);
    const Extended critical = Times(Plus(Times(Over(critBonus, exact.hundred), average), average), chanceShare);
    const Extended normal = Times(Minus(exact.one, chanceShare), average);
    Assign(AvgDamage, Plus(critical, normal));
    Show(texts, Field::lbl29, AvgDamage);
}

}  // namespace

void CalculateDamage(FieldTexts& texts, const MessageSink& sink)
{
    MinDamage = 0;
    MaxDamage = 0;
    AvgDamage = 0;
    const Constants& exact = Exact();

    const Extended weaponLow = Convert(texts, Field::edt1);
    const Extended extraLow = Convert(texts, Field::edt4);
    Assign(MinDamage, Plus(weaponLow, extraLow));

    const Extended weaponHigh = Convert(texts, Field::edt2);
    const Extended extraHigh = Convert(texts, Field::edt5);
    Assign(MaxDamage, Plus(weaponHigh, extraHigh));

    // Each text is converted once: converting an unchanged text again gives the same value.
    const Extended mainStatShare = Over(Convert(texts, Field::edt3), exact.hundred);
    Assign(MinDamage, Times(mainStatShare, Read(MinDamage)));
    Assign(MaxDamage, Times(mainStatShare, Read(MaxDamage)));

    const SkillFactors skill(texts);
    Assign(MinDamage, skill.Apply(Read(MinDamage)));
    Assign(MaxDamage, skill.Apply(Read(MaxDamage)));

    Show(texts, Field::lbl17, MinDamage);
    Show(texts, Field::lbl18, MaxDamage);
    Assign(AvgDamage, Over(Plus(Read(MinDamage), Read(MaxDamage)), exact.two));
    Show(texts, Field::lbl21, AvgDamage);

    // The sink may run a modal dialog, so it comes after every write, outside the catch.
    bool stageFailed = false;
    try {
        CriticalHitStage(texts);
    } catch (...) {
        stageFailed = true;
    }
    if (stageFailed)
        sink(CritChanceMessage);
}

}  // namespace calc
