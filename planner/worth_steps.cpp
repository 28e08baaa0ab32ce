/*
 * Checks a step's text and applies it to a build's texts. StepRefusal tests the cheap textual
 * rules before parsing and returns the sentence for the first rule broken. RaisedBy makes no such
 * check: it relies on the conversion error alone, so a caller that wants the field's limits kept
 * asks StepRefusal first.
 */
#include "planner/worth_steps.hpp"

#include <algorithm>
#include <string>

#include "calc/errors.hpp"
#include "calc/parse_number.hpp"
#include "commands/field_controls.hpp"
#include "layout/layout_table.hpp"
#include "planner/message.hpp"
#include "planner/planner_texts.hpp"
#include "planner/raised_text.hpp"

namespace planner {
namespace {

bool IsDigit(char16_t c)
{
    // Only the ASCII digits count, so digits of other scripts are refused in a digits-only field.
    return c >= u'0' && c <= u'9';
}

std::u16string Refused(std::string_view key)
{
    return std::u16string(PlannerTextOf(key));
}

}  // namespace

WorthSteps DefaultSteps()
{
    WorthSteps steps;
    steps.fill(std::u16string(DefaultStep));
    return steps;
}

std::u16string StepRefusal(const Quantity& quantity, std::u16string_view step, const calc::TFormatSettings& settings)
{
    // The first field's limits stand for the whole quantity; a range's second field is not
    // consulted.
    const layout::Control& field = layout::ControlNamed(commands::ControlOf(quantity.first));
    if (step.empty())
        return Refused("step-empty");
    if (step.size() > static_cast<std::size_t>(field.maxLength)) {
        const std::string limit = std::to_string(field.maxLength);
        return Filled(PlannerTextOf("step-too-long"), u"", std::u16string(limit.begin(), limit.end()));
    }
    if (field.numbersOnly) {
        if (!std::all_of(step.begin(), step.end(), IsDigit))
            return Refused("step-digits");
        // Comparing characters avoids any overflow on long texts: "00" is refused and "01" passes.
        // An empty text would also satisfy all_of, but it was refused above.
        if (std::all_of(step.begin(), step.end(), [](char16_t c) { return c == u'0'; }))
            return Refused("step-below-one");
        return u"";
    }
    try {
        // Called only for the exception it may throw; the number itself is not needed.
        calc::ParseNumber(step, settings);
    } catch (const calc::EConvertError&) {
        return Refused("step-not-number");
    }
    return u"";
}

std::optional<BuildTexts> RaisedBy(const BuildTexts& texts, const Quantity& quantity, std::u16string_view step,
                                   const calc::TFormatSettings& settings)
{
    BuildTexts raised = texts;
    try {
        // Both fields go into the copy, so when the second one fails the first one's raise is
        // dropped with it.
        for (const std::optional<calc::Field> field : {std::optional(quantity.first), quantity.second})
            if (field)
                raised[InputIndex(*field)] = RaisedText(texts[InputIndex(*field)], step, settings);
    } catch (const calc::EConvertError&) {
        return std::nullopt;
    }
    return raised;
}

std::u16string QuantityText(const BuildTexts& texts, const Quantity& quantity)
{
    std::u16string text = texts[InputIndex(quantity.first)];
    if (quantity.second)
        text += u" ~ " + texts[InputIndex(*quantity.second)];
    return text;
}

}  // namespace planner
