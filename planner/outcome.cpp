/*
 * Chains the steps from texts to operands, to their weighing, to the outcome shown.
 */
#include "planner/outcome.hpp"

#include "planner/field_operands.hpp"
#include "planner/weighing.hpp"

namespace planner {

Outcome Calculate(const BuildTexts& texts, calc::TFormatSettings settings)
{
    return OutcomeOf(Weigh(OperandsOf(texts, settings)), texts, settings);
}

}  // namespace planner
