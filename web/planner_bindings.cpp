// What the page's planner script sees of the WebAssembly module: the planner's session (the
// window's last calculation, the worth table, build B against it, a link opened), the link's and
// the kept builds' rules, and the planner's texts. Every figure is the core's, with the separator
// the window uses. Answers go back as JSON texts, one crossing each (a value crossing into the
// module costs more than a calculation); texts come in as arrays of the twelve texts.
#include <emscripten/bind.h>

#include <optional>
#include <string>
#include <variant>

#include "calc/format_settings.hpp"
#include "planner/build_link.hpp"
#include "planner/link_opening.hpp"
#include "planner/planner_texts.hpp"
#include "planner/session.hpp"
#include "planner/worth_table.hpp"
#include "web/answer_json.hpp"

namespace {

using emscripten::val;
using web::Json;
using web::JsonArray;
using web::JsonBool;
using web::JsonNumber;
using web::JsonObject;
using web::JsonString;

planner::BuildTexts TextsOf(const val& array)
{
    planner::BuildTexts texts;
    for (std::size_t i = 0; i < planner::InputCount; ++i)
        texts[i] = array[i].as<std::u16string>();
    return texts;
}

Json TextsJson(const planner::BuildTexts& texts)
{
    return JsonArray(texts, [](const std::u16string& text) { return JsonString(text); });
}

Json WorthJson(const planner::WorthTable& table)
{
    return JsonObject({
        {"rows", JsonArray(table.rows, [](const planner::WorthRow& row) {
             return JsonObject({{"after", JsonString(row.after)},
                                {"rise", JsonString(row.rise)},
                                {"points", JsonString(row.points)},
                                {"percent", JsonNumber(row.risePercent)}});
         })},
        {"best", table.best ? JsonNumber(static_cast<double>(*table.best)) : Json(u"null")},
        {"summary", JsonString(table.summary)},
    });
}

Json ComparisonJson(const planner::Comparison& comparison)
{
    std::array<std::size_t, planner::ResultCount> results{0, 1, 2, 3};
    return JsonObject({
        {"results", JsonArray(results, [&](std::size_t i) {
             const planner::Difference& difference = comparison.differences[i];
             return JsonObject({{"b", JsonString(comparison.b[i])},
                                {"difference", JsonString(difference.text)},
                                {"mark", JsonString(difference.mark)},
                                {"better", JsonNumber(difference.better)}});
         })},
        {"summary", JsonString(comparison.summary)},
        {"error", JsonString(comparison.error)},
    });
}

// The planner's session as the page keeps it: one for the page's life.
class PlannerSession {
public:
    // The window has calculated: the worth table of that calculation, and B's texts when B
    // follows the window (null otherwise).
    std::u16string WindowCalculated(const val& began, const val& left)
    {
        session_.WindowCalculated(TextsOf(began), TextsOf(left), calc::ProcessFormatSettings);
        const planner::WindowCalculation& last = *session_.Last();
        return JsonObject({
            {"worth", WorthJson(planner::Worth(last.left, last.outcome, calc::ProcessFormatSettings))},
            {"b", session_.BFollowsWindow() ? TextsJson(session_.B()) : Json(u"null")},
        });
    }

    // B against the window's last calculation; with texts, B as the player made it.
    std::u16string CompareB() { return ComparisonJson(session_.CompareB(calc::ProcessFormatSettings)); }
    std::u16string SetB(const val& texts)
    {
        session_.SetB(TextsOf(texts));
        return CompareB();
    }

    bool Stale(const val& windowTexts) const { return session_.Stale(TextsOf(windowTexts)); }
    bool Calculated() const { return session_.Last().has_value(); }

    // A fragment without its "#": null for none; {status} when refused; {a, b, status} when opened,
    // B then being the link's.
    std::u16string OpenLink(const std::u16string& fragment)
    {
        const std::optional<planner::LinkOpening> opening = planner::OpenLink(fragment);
        if (!opening)
            return u"null";
        if (!opening->builds)
            return JsonObject({{"status", JsonString(opening->status)}});
        session_.SetB(opening->builds->b);
        return JsonObject({{"a", TextsJson(opening->builds->a)},
                           {"b", TextsJson(opening->builds->b)},
                           {"status", JsonString(opening->status)}});
    }

private:
    planner::Session session_;
};

std::u16string LinkFragment(const val& a, const val& b)
{
    return planner::LinkFragment(TextsOf(a), TextsOf(b));
}

std::u16string TextList(const val& texts)
{
    return planner::TextList(TextsOf(texts));
}

// The twelve texts of a kept build's list, or null when the link's rules refuse it.
std::u16string ReadTextList(const std::u16string& list)
{
    const std::variant<planner::BuildTexts, planner::Refusal> read = planner::ReadTextList(list);
    if (const auto* texts = std::get_if<planner::BuildTexts>(&read))
        return TextsJson(*texts);
    return u"null";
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
    emscripten::class_<PlannerSession>("PlannerSession")
        .constructor<>()
        .function("windowCalculated", &PlannerSession::WindowCalculated)
        .function("compareB", &PlannerSession::CompareB)
        .function("setB", &PlannerSession::SetB)
        .function("stale", &PlannerSession::Stale)
        .function("calculated", &PlannerSession::Calculated)
        .function("openLink", &PlannerSession::OpenLink);
    emscripten::function("PlannerLinkFragment", &LinkFragment);
    emscripten::function("PlannerTextList", &TextList);
    emscripten::function("PlannerReadTextList", &ReadTextList);
    emscripten::function("PlannerIsBuildName", &IsBuildName);
    emscripten::function("PlannerText", &PlannerText);
}
