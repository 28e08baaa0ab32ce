#include "planner/weighing.hpp"

#include <initializer_list>
#include <string>

#include "calc/calculate_damage.hpp"
#include "calc/errors.hpp"
#include "calc/format_number.hpp"
#include "calc/trunc_to_int64.hpp"
#include "rules/full_stop.hpp"

namespace planner {
namespace {

using calc::Extended;
using calc::Field;

// The average is the sum divided by 2. Halving is exact wherever multiplying by 1/2 is, and where
// it is not (a subnormal result) both round the same exact value once, so the bits are the same.
const Extended Half = Extended::FromDouble(0.5);

// One run over a set's operands. Each operation is rounded in the extended format; an overflow is
// noted in the flags and looked at before the next step that could fail in another way, since
// until then every failure is the same EOverflow and nothing has been written.
class Run {
public:
    explicit Run(const FieldOperandRefs& operands) : operands_(operands) {}

    Weighing Base()
    {
        if (Refused({Field::edt1, Field::edt4}))
            return weighing_;
        double min = Stored(Add(Term(Field::edt1), Term(Field::edt4)));
        if (Overflowed() || Refused({Field::edt2, Field::edt5}))
            return weighing_;
        double max = Stored(Add(Term(Field::edt2), Term(Field::edt5)));
        if (Overflowed() || Refused({Field::edt3}))
            return weighing_;
        const Extended mainStatShare = Term(Field::edt3);
        min = Stored(Multiply(mainStatShare, Extended::FromDouble(min)));
        max = Stored(Multiply(mainStatShare, Extended::FromDouble(max)));
        if (Overflowed() || Refused({Field::edt6, Field::edt7, Field::edt8, Field::edt11, Field::edt12}))
            return weighing_;
        min = Skill(min);
        max = Skill(max);
        if (Overflowed() || !Written(min) || !Written(max))
            return weighing_;
        const double average = Stored(Multiply(Add(Extended::FromDouble(min), Extended::FromDouble(max)), Half));
        if (Overflowed() || !Written(average))
            return weighing_;
        CriticalHitStage(average);
        return weighing_;
    }

private:
    Extended Term(Field field) const { return operands_[InputIndex(field)]->term; }

    // The first field of the list, in order, whose text is not a number, as the failure.
    bool Refused(std::initializer_list<Field> fields)
    {
        for (const Field field : fields)
            if (!operands_[InputIndex(field)]->number) {
                weighing_.failure = Failure::NotANumber;
                weighing_.refusedField = InputIndex(field);
                return true;
            }
        return false;
    }

    bool Overflowed()
    {
        if (flags_.overflow)
            weighing_.failure = Failure::Overflow;
        return flags_.overflow;
    }

    // The result of the next label, shown cut to a whole number, or EInvalidOp.
    bool Written(double figure)
    {
        if (!calc::TryTruncToInt64(Extended::FromDouble(figure))) {
            weighing_.failure = Failure::InvalidOp;
            return false;
        }
        weighing_.figures[weighing_.written++] = figure;
        return true;
    }

    // Left to right: the skill share times the figure, then each bonus factor in turn.
    double Skill(double figure)
    {
        Extended product = Multiply(Term(Field::edt6), Extended::FromDouble(figure));
        for (const Field bonus : {Field::edt7, Field::edt8, Field::edt11, Field::edt12})
            product = Multiply(product, Term(bonus));
        return Stored(product);
    }

    // Every failure in here is the same one, whatever its cause.
    void CriticalHitStage(double average)
    {
        const FieldOperand& chance = *operands_[InputIndex(Field::edt9)];
        if (!chance.number || !operands_[InputIndex(Field::edt10)]->number) {
            weighing_.failure = Failure::CriticalHit;
            return;
        }
        const Extended avg = Extended::FromDouble(average);
        const Extended critical = Multiply(Add(Multiply(Term(Field::edt10), avg), avg), chance.term);
        const Extended normal = Multiply(chance.rest, avg);
        const double expected = Stored(Add(critical, normal));
        if (flags_.overflow || !calc::TryTruncToInt64(Extended::FromDouble(expected))) {
            weighing_.failure = Failure::CriticalHit;
            return;
        }
        weighing_.figures[weighing_.written++] = expected;
    }

    Extended Add(Extended a, Extended b) { return calc::Add(a, b, flags_); }
    Extended Multiply(Extended a, Extended b) { return calc::Multiply(a, b, flags_); }
    // Storing into a figure rounds to the nearest double; beyond the double range it overflows.
    double Stored(Extended value) { return calc::ToDouble(value, flags_); }

    const FieldOperandRefs& operands_;
    calc::ArithmeticFlags flags_;
    Weighing weighing_;
};

std::u16string ShownText(double figure, const calc::TFormatSettings& settings)
{
    const int64_t whole = calc::TruncToInt64(Extended::FromDouble(figure));
    return calc::FormatNumber(Extended::FromInt64(whole), settings);
}

std::u16string Message(const Weighing& weighing, const BuildTexts& texts)
{
    switch (weighing.failure) {
    case Failure::None: return u"";
    case Failure::NotANumber:
        return rules::WithFullStop(calc::EConvertError::NotAFloat(texts[weighing.refusedField]).Message());
    case Failure::Overflow: return rules::WithFullStop(calc::EOverflow().Message());
    case Failure::InvalidOp: return rules::WithFullStop(calc::EInvalidOp().Message());
    case Failure::CriticalHit: return std::u16string(calc::CritChanceMessage);
    }
    return u"";
}

}  // namespace

Weighing Weigh(const FieldOperandRefs& operands)
{
    return Run(operands).Base();
}

Weighing Weigh(const FieldOperands& operands)
{
    FieldOperandRefs refs;
    for (std::size_t i = 0; i < InputCount; ++i)
        refs[i] = &operands[i];
    return Weigh(refs);
}

Outcome OutcomeOf(const Weighing& weighing, const BuildTexts& texts, const calc::TFormatSettings& settings)
{
    Outcome outcome;
    for (std::size_t i = 0; i < weighing.written; ++i)
        outcome.results[i] = Shown{ShownText(weighing.figures[i], settings), weighing.figures[i]};
    outcome.error = Message(weighing, texts);
    return outcome;
}

}  // namespace planner
