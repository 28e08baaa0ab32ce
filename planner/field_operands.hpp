#pragma once

#include <array>
#include <cstddef>

#include "calc/extended.hpp"
#include "calc/format_settings.hpp"
#include "planner/build_texts.hpp"
#include "planner/field_values.hpp"

namespace planner {

// One field's value as the formula takes it in, formed once for each distinct value so that
// weighing a set needs no division: the value itself where it enters a sum (edt1, edt2, edt4,
// edt5), its share value / 100 (edt3, edt6, edt10), its factor (value + 100) / 100 (edt7, edt8,
// edt11, edt12), or, for the critical chance (edt9), the chance clamped to 0..100 as its text
// would be, as a share, with 1 − that share beside it. None of these steps can overflow, so
// forming them ahead of the formula's other steps fails nowhere the calculation would not.
struct FieldOperand {
    bool number = false;  // false where ParseNumber refuses the field's text
    calc::Extended term;
    calc::Extended rest;  // edt9 only
};

// The twelve operands of one set, edt1 to edt12 as in BuildTexts.
using FieldOperands = std::array<FieldOperand, InputCount>;

FieldOperand OperandOf(calc::Field field, const FieldValue& value);

// The operands of texts, each converted by ParseNumber with these settings.
FieldOperands OperandsOf(const BuildTexts& texts, const calc::TFormatSettings& settings);

}  // namespace planner
