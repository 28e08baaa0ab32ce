#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "calc/format_settings.hpp"
#include "planner/build_texts.hpp"
#include "planner/field_operands.hpp"
#include "planner/outcome.hpp"

namespace planner {

// Why a calculation stopped before writing all four results.
enum class Failure : uint8_t {
    None,
    NotANumber,   // base stage: ParseNumber refused the text of `refusedField` (EConvertError)
    Overflow,     // base stage: a result beyond the extended or the double range (EOverflow)
    InvalidOp,    // base stage: a figure outside the signed 64-bit range (EInvalidOp)
    CriticalHit,  // the guarded stage failed, whatever the cause: the critical-hit message
};

// What the calculation over one set came to, with no text: how many of the four results
// it wrote (lbl17, lbl18, lbl21, lbl29, in order: 3 when the guarded stage failed), the figure
// behind each one written, as the core's figures held it then, and why it stopped.
struct Weighing {
    std::size_t written = 0;
    std::array<double, ResultCount> figures{};
    Failure failure = Failure::None;
    std::size_t refusedField = 0;
};

// The calculation's steps over a set's operands, in its order and its extended arithmetic: the
// figures, the failure and the stage it fails in are those of calc::CalculateDamage over the
// texts the operands come from. No text is read or written and no program-wide state touched,
// so any number of threads may weigh at once.
Weighing Weigh(const FieldOperands& operands);

// The operands of one set where they are held, as a search holds each value's operand once for
// every set that reaches it.
using FieldOperandRefs = std::array<const FieldOperand*, InputCount>;
Weighing Weigh(const FieldOperandRefs& operands);

// What Calculate gives for those texts: each written result's text (FormatNumber of
// TruncToInt64 of its figure) and the failure's message, as the window's dialogs say it.
Outcome OutcomeOf(const Weighing& weighing, const BuildTexts& texts, const calc::TFormatSettings& settings);

}  // namespace planner
