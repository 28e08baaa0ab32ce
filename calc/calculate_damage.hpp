#pragma once

#include "calc/field_texts.hpp"

namespace calc {

// The three figures of the last run, as doubles. Only CalculateDamage writes them;
// they are readable so that the steps of a run can be checked.
extern double MinDamage;
extern double MaxDamage;
extern double AvgDamage;

// The message of a failed critical-hit stage.
inline constexpr std::u16string_view CritChanceMessage = u"극대화 확률은 0 ~ 100 사이의 숫자만 허용합니다.";

// Computes the four results from the twelve input texts, using ProcessFormatSettings.
// A failure of the base stage leaves as EConvertError, EOverflow or EInvalidOp with every
// text written so far kept; a failure of the critical-hit stage goes to sink, as its last action.
void CalculateDamage(FieldTexts& texts, const MessageSink& sink);

}  // namespace calc
