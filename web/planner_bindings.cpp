// What the page's planner script sees of the WebAssembly module: the worth table after each of
// the window's calculations, build B against that calculation, the link's and the kept builds'
// rules, and the planner's texts. Every figure is the core's, with the separator the window uses.
#include <emscripten/bind.h>

#include <optional>
#include <string>
#include <variant>

#include "calc/format_settings.hpp"
#include "planner/build_link.hpp"
#include "planner/comparison.hpp"
#include "planner/outcome.hpp"
#include "planner/planner_texts.hpp"
#include "planner/worth_table.hpp"

namespace {

using emscripten::val;

// The window's last calculation, kept by the planner: the core's own figures are the window's
// and are never read here.
planner::Outcome windowCalculation;

// B's last calculation with the texts and separator it had: a calculation of the window's sets
// the same B against a new A without calculating B again.
struct BCalculation {
    planner::BuildTexts texts;
    char16_t separator;
    planner::Outcome outcome;
};
std::optional<BCalculation> bCalculation;

const planner::Outcome& BOutcome(const planner::BuildTexts& texts)
{
    const char16_t separator = calc::ProcessFormatSettings.DecimalSeparator;
    if (!bCalculation || bCalculation->texts != texts || bCalculation->separator != separator)
        bCalculation = BCalculation{texts, separator, planner::Calculate(texts, calc::ProcessFormatSettings)};
    return bCalculation->outcome;
}

planner::BuildTexts TextsOf(const val& array)
{
    planner::BuildTexts texts;
    for (std::size_t i = 0; i < planner::InputCount; ++i)
        texts[i] = array[i].as<std::u16string>();
    return texts;
}

val ArrayOf(const planner::BuildTexts& texts)
{
    val array = val::array();
    for (const std::u16string& text : texts)
        array.call<void>("push", text);
    return array;
}

// Called once the window has calculated, with its twelve texts as that calculation left them.
val WindowCalculated(const val& texts)
{
    const planner::BuildTexts read = TextsOf(texts);
    windowCalculation = planner::Calculate(read, calc::ProcessFormatSettings);
    const planner::WorthTable table = planner::Worth(read, windowCalculation, calc::ProcessFormatSettings);
    val rows = val::array();
    for (const planner::WorthRow& row : table.rows) {
        val shown = val::object();
        shown.set("after", row.after);
        shown.set("rise", row.rise);
        shown.set("points", row.points);
        shown.set("percent", row.risePercent ? val(*row.risePercent) : val::null());
        rows.call<void>("push", shown);
    }
    val result = val::object();
    result.set("rows", rows);
    result.set("best", table.best ? val(static_cast<int>(*table.best)) : val::null());
    result.set("summary", table.summary);
    return result;
}

val CompareB(const val& texts)
{
    const planner::Comparison comparison =
        planner::Compare(windowCalculation, BOutcome(TextsOf(texts)), calc::ProcessFormatSettings.DecimalSeparator);
    val results = val::array();
    for (std::size_t i = 0; i < planner::ResultCount; ++i) {
        val shown = val::object();
        shown.set("b", comparison.b[i]);
        shown.set("difference", comparison.differences[i].text);
        shown.set("mark", comparison.differences[i].mark);
        shown.set("better", comparison.differences[i].better);
        results.call<void>("push", shown);
    }
    val result = val::object();
    result.set("results", results);
    result.set("error", comparison.error);
    result.set("summary", comparison.summary);
    return result;
}

std::u16string LinkFragment(const val& a, const val& b)
{
    return planner::LinkFragment(TextsOf(a), TextsOf(b));
}

// The refusal's message key, the one the planner's texts name.
std::string RefusalKey(planner::Refusal refusal)
{
    switch (refusal) {
    case planner::Refusal::TooLong: return "refused-too-long";
    case planner::Refusal::NotALink: return "refused-form";
    case planner::Refusal::BrokenEscape: return "refused-escape";
    case planner::Refusal::NotHeld: return "refused-text";
    }
    return "refused-form";
}

// {a, b} for a fragment that is a link of both builds, {refused: key} for anything else.
val ReadLink(const std::u16string& fragment)
{
    const std::variant<planner::LinkedBuilds, planner::Refusal> read = planner::ReadLinkFragment(fragment);
    val result = val::object();
    if (const auto* builds = std::get_if<planner::LinkedBuilds>(&read)) {
        result.set("a", ArrayOf(builds->a));
        result.set("b", ArrayOf(builds->b));
    } else {
        result.set("refused", RefusalKey(std::get<planner::Refusal>(read)));
    }
    return result;
}

std::u16string TextList(const val& texts)
{
    return planner::TextList(TextsOf(texts));
}

// The twelve texts of a kept build's list, or null when the link's rules refuse it.
val ReadTextList(const std::u16string& list)
{
    const std::variant<planner::BuildTexts, planner::Refusal> read = planner::ReadTextList(list);
    if (const auto* texts = std::get_if<planner::BuildTexts>(&read))
        return ArrayOf(*texts);
    return val::null();
}

bool IsBuildName(const std::u16string& name)
{
    return planner::IsBuildName(name);
}

std::u16string PlannerText(const std::string& key)
{
    return std::u16string(planner::PlannerTextOf(key));
}

}  // namespace

EMSCRIPTEN_BINDINGS(planner)
{
    emscripten::function("PlannerWindowCalculated", &WindowCalculated);
    emscripten::function("PlannerCompareB", &CompareB);
    emscripten::function("PlannerLinkFragment", &LinkFragment);
    emscripten::function("PlannerReadLink", &ReadLink);
    emscripten::function("PlannerTextList", &TextList);
    emscripten::function("PlannerReadTextList", &ReadTextList);
    emscripten::function("PlannerIsBuildName", &IsBuildName);
    emscripten::function("PlannerText", &PlannerText);
}
