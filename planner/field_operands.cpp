/*
 * Turns a set's texts into the operands the formula takes in. OperandsOf converts each text with
 * ValueOf and hands it to OperandOf, which picks the form by field. A refused text leaves an
 * operand whose number is false, and the others are still formed.
 */
#include "planner/field_operands.hpp"

namespace planner {
namespace {

using calc::Extended;
using calc::Field;

const Extended One = Extended::FromInt64(1);
const Extended Hundred = Extended::FromInt64(100);

}  // namespace

FieldOperand OperandOf(Field field, const FieldValue& value)
{
    if (!value)
        return {};
    calc::ArithmeticFlags flags;  // nothing here can overflow
    switch (field) {
    case Field::edt1:
    case Field::edt2:
    case Field::edt4:
    case Field::edt5: return {true, *value, {}};
    case Field::edt3:
    case Field::edt6:
    case Field::edt10: return {true, calc::Divide(*value, Hundred, flags), {}};
    case Field::edt9: {
        // Rewritten to "100" above 100, then to "0" below 0, and read back; -0 is not below 0.
        Extended chance = *value;
        if (chance > Hundred)
            chance = Hundred;
        if (chance < Extended())
            chance = Extended();
        // A chance of 130 was cut to 100 and gives 1 and 0 beside it; 25 gives 0.25 and 0.75.
        const Extended share = calc::Divide(chance, Hundred, flags);
        return {true, share, calc::Subtract(One, share, flags)};
    }
    // A value of 30 gives 1.3 here. A field without a case of its own also lands on this form.
    default: return {true, calc::Divide(calc::Add(*value, Hundred, flags), Hundred, flags), {}};
    }
}

FieldOperands OperandsOf(const BuildTexts& texts, const calc::TFormatSettings& settings)
{
    FieldOperands operands;
    for (std::size_t i = 0; i < InputCount; ++i)
        operands[i] = OperandOf(InputField(i), ValueOf(texts[i], settings));
    return operands;
}

}  // namespace planner
