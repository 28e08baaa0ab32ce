/*
 * Raises a field's text by a step in exact decimal arithmetic.
 */
#include "planner/raised_text.hpp"

#include "planner/exact_decimal.hpp"

namespace planner {

std::u16string RaisedText(std::u16string_view text, std::u16string_view step, const calc::TFormatSettings& settings)
{
    // Read in its own statement because + fixes no operand order: a bad text must raise before a
    // bad step.
    const ExactDecimal value = ExactDecimal::Of(text, settings);
    return (value + ExactDecimal::Of(step, settings)).Text(settings.DecimalSeparator);
}

}  // namespace planner
