// What the page's planner script sees of the WebAssembly module: the worth table after each of
// the window's calculations, build B against that calculation, the link's and the kept builds'
// rules, and the planner's texts. Every figure is the core's, with the separator the window uses.
#include <emscripten/bind.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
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

// The two calls the page makes on every "계산" and every keystroke in B cross into the module
// once each: a value crossing costs more than a calculation. Their twelve texts come as lines of
// one string (a field's value holds no line break), and their answers go back as lines of
// tab-separated cells with the free text last.
planner::BuildTexts TextsOfLines(std::u16string_view lines)
{
    planner::BuildTexts texts;
    for (std::size_t i = 0; i + 1 < planner::InputCount; ++i) {
        const std::size_t end = std::min(lines.find(u'\n'), lines.size());
        texts[i] = lines.substr(0, end);
        lines.remove_prefix(std::min(end + 1, lines.size()));
    }
    texts[planner::InputCount - 1] = lines;
    return texts;
}

std::u16string NumberText(double value)
{
    char digits[32];
    const int length = std::snprintf(digits, sizeof digits, "%.17g", value);
    return std::u16string(digits, digits + length);
}

// Called once the window has calculated, with its twelve texts as that calculation left them:
// a line per row (after, rise, points and the rise's percentage, empty where there is none),
// the best row's index (empty where there is none), the summary.
std::u16string WindowCalculated(const std::u16string& lines)
{
    const planner::BuildTexts texts = TextsOfLines(lines);
    windowCalculation = planner::Calculate(texts, calc::ProcessFormatSettings);
    const planner::WorthTable table = planner::Worth(texts, windowCalculation, planner::DefaultSteps(), calc::ProcessFormatSettings);
    std::u16string answer;
    for (const planner::WorthRow& row : table.rows) {
        answer += row.after + u'\t' + row.rise + u'\t' + row.points + u'\t';
        if (row.risePercent)
            answer += NumberText(*row.risePercent);
        answer += u'\n';
    }
    if (table.best)
        answer += NumberText(static_cast<double>(*table.best));
    answer += u'\n' + table.summary;
    return answer;
}

// Build B's twelve texts against the window's last calculation: a line per result (B's figure,
// the difference, its mark, and 1, -1 or 0 for the better side), the summary, B's error.
std::u16string CompareB(const std::u16string& lines)
{
    const planner::Comparison comparison =
        planner::Compare(windowCalculation, BOutcome(TextsOfLines(lines)), calc::ProcessFormatSettings.DecimalSeparator);
    std::u16string answer;
    for (std::size_t i = 0; i < planner::ResultCount; ++i) {
        const planner::Difference& difference = comparison.differences[i];
        answer += comparison.b[i] + u'\t' + difference.text + u'\t' + difference.mark + u'\t' +
                  NumberText(difference.better) + u'\n';
    }
    answer += comparison.summary + u'\n' + comparison.error;
    return answer;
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
