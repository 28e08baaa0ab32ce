#include "calc/calculate_damage.hpp"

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
Extended Checked(Extended result, const ArithmeticFlags& flags)
{
    if (flags.overflow)
        throw EOverflow();
    return result;
}

Extended Plus(Extended a, Extended b)
{
    ArithmeticFlags flags;
    return Checked(Add(a, b, flags), flags);
}

Extended Minus(Extended a, Extended b)
{
    ArithmeticFlags flags;
    return Checked(Subtract(a, b, flags), flags);
}

Extended Times(Extended a, Extended b)
{
    ArithmeticFlags flags;
    return Checked(Multiply(a, b, flags), flags);
}

Extended Over(Extended a, Extended b)
{
    ArithmeticFlags flags;
    return Checked(Divide(a, b, flags), flags);
}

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

// The skill percentage and the four bonuses that steps 6 and 7 apply to a figure.
struct SkillFactors {
    Extended skillPercent, skillBonus, elementBonus, eliteBonus, raceBonus;

    static SkillFactors Convert(const FieldTexts& texts)
    {
        SkillFactors factors;
        factors.skillPercent = calc::Convert(texts, Field::edt6);
        factors.skillBonus = calc::Convert(texts, Field::edt7);
        factors.elementBonus = calc::Convert(texts, Field::edt8);
        factors.eliteBonus = calc::Convert(texts, Field::edt11);
        factors.raceBonus = calc::Convert(texts, Field::edt12);
        return factors;
    }

    // Left to right; each bonus factor adds 100 first and then divides by 100.
    Extended Apply(Extended figure) const
    {
        const Extended hundred = Exact().hundred;
        const auto factor = [&](Extended bonus) { return Over(Plus(bonus, hundred), hundred); };
        Extended product = Times(Over(skillPercent, hundred), figure);
        product = Times(product, factor(skillBonus));
        product = Times(product, factor(elementBonus));
        product = Times(product, factor(eliteBonus));
        return Times(product, factor(raceBonus));
    }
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
    const Extended critical =
        Times(Plus(Times(Over(critBonus, exact.hundred), average), average), Over(critChance, exact.hundred));
    const Extended normal = Times(Minus(exact.one, Over(critChance, exact.hundred)), average);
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

    Extended mainStat = Convert(texts, Field::edt3);
    Assign(MinDamage, Times(Over(mainStat, exact.hundred), Read(MinDamage)));
    mainStat = Convert(texts, Field::edt3);
    Assign(MaxDamage, Times(Over(mainStat, exact.hundred), Read(MaxDamage)));

    Assign(MinDamage, SkillFactors::Convert(texts).Apply(Read(MinDamage)));
    Assign(MaxDamage, SkillFactors::Convert(texts).Apply(Read(MaxDamage)));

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
