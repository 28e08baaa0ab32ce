// What the page's planner script sees of the WebAssembly module: the planner's session (the
// window's last calculation, the worth table in the player's steps and its chart, build B against
// it, a link opened, the kept builds' changes), the link's rules and the planner's texts. Every figure is the core's, with the separator
// the window uses. Answers go back as JSON texts, one crossing each (a value crossing into the
// module costs more than a calculation); texts come in as arrays of the twelve texts.
#include <emscripten/bind.h>

#include <optional>
#include <string>
#include <vector>

#include "calc/format_settings.hpp"
#include "planner/build_figure.hpp"
#include "planner/build_link.hpp"
#include "planner/kept_order.hpp"
#include "planner/kept_session.hpp"
#include "planner/kept_steps.hpp"
#include "planner/link_opening.hpp"
#include "planner/message.hpp"
#include "planner/planner_texts.hpp"
#include "planner/session.hpp"
#include "planner/worth_table.hpp"
#include "web/answer_json.hpp"
#include "web/planner_json.hpp"

namespace {

using emscripten::val;
using web::Json;
using web::JsonArray;
using web::JsonBool;
using web::JsonNumber;
using web::JsonObject;
using web::JsonString;
using web::MessageJson;
using web::TextsJson;
using web::TextsOf;

Json WorthJson(const planner::WorthTable& table)
{
    return JsonObject({
        {"rows", JsonArray(table.rows, [](const planner::WorthRow& row) {
             return JsonObject({{"after", JsonString(row.after)},
                                {"rise", JsonString(row.rise)},
                                {"points", JsonString(row.points)},
                                {"bar", JsonNumber(row.bar)},
                                {"refusal", JsonString(row.refusal)}});
         })},
        {"best", table.best ? JsonNumber(static_cast<double>(*table.best)) : Json(u"null")},
        {"summary", JsonString(table.summary)},
        {"steps", JsonString(table.steps)},
    });
}

Json ChartJson(const planner::WorthChart& chart)
{
    const auto curve = [](const std::vector<planner::ChartPoint>& points) {
        return JsonArray(points, [](const planner::ChartPoint& point) {
            return JsonObject({{"raised", JsonString(point.raised)},
                               {"expected", JsonString(point.expected)},
                               {"x", JsonNumber(point.x)},
                               {"y", JsonNumber(point.y)},
                               {"marked", JsonBool(point.marked)}});
        });
    };
    return JsonObject({{"a", curve(chart.a)}, {"b", curve(chart.b)}, {"refusal", JsonString(chart.refusal)}});
}

Json ComparisonJson(const planner::Comparison& comparison)
{
    std::array<std::size_t, planner::ResultCount> results{0, 1, 2, 3};
    return JsonObject({
        {"results", JsonArray(results, [&](std::size_t i) {
             const planner::Difference& difference = comparison.differences[i];
             return JsonObject({{"b", JsonString(comparison.b[i])},
                                {"difference", JsonString(difference.text)},
                                {"whole", JsonString(difference.whole)},
                                {"mark", JsonString(difference.mark)},
                                {"better", JsonNumber(difference.better)}});
         })},
        {"summary", JsonString(comparison.summary)},
        {"error", JsonString(comparison.error)},
    });
}

planner::LocalTime LocalTimeOf(const val& now)
{
    return {now["year"].as<int>(),   now["month"].as<int>(),  now["day"].as<int>(),
            now["hour"].as<int>(),   now["minute"].as<int>(), now["second"].as<int>()};
}

// The planner's session as the page keeps it: one for the page's life.
class PlannerSession {
public:
    // The window has calculated: the worth table of that calculation, and B's texts when B
    // follows the window (null otherwise).
    std::u16string WindowCalculated(const val& began, const val& left)
    {
        session_.WindowCalculated(TextsOf(began), TextsOf(left), calc::ProcessFormatSettings);
        return JsonObject({
            {"worth", Worth()},
            {"b", session_.BFollowsWindow() ? TextsJson(session_.B()) : Json(u"null")},
        });
    }

    // The worth table of the last calculation in the current steps; null before the first.
    std::u16string Worth() const
    {
        const std::optional<planner::WorthTable> table = session_.Worth(calc::ProcessFormatSettings);
        return table ? WorthJson(*table) : Json(u"null");
    }

    // One row's chart of the last calculation; null before the first.
    std::u16string Chart(std::size_t row) const
    {
        const std::optional<planner::WorthChart> chart = session_.Chart(row, calc::ProcessFormatSettings);
        return chart ? ChartJson(*chart) : Json(u"null");
    }

    // Takes each row's step kept in the stored text; the rows' steps as they then are.
    std::u16string ReadSteps(const std::u16string& stored)
    {
        const planner::KeptSteps kept = planner::ReadKeptSteps(stored);
        for (std::size_t row = 0; row < kept.size(); ++row)
            if (kept[row])
                session_.SetStep(row, *kept[row]);
        return JsonArray(session_.Steps(), [](const std::u16string& step) { return JsonString(step); });
    }

    // A row's step set by the player: the stored steps' text to write.
    std::u16string SetStep(const std::u16string& stored, std::size_t row, const std::u16string& step)
    {
        session_.SetStep(row, step);
        return planner::WithKeptStep(stored, row, step);
    }

    // B against the window's last calculation; with texts, B as the player made it.
    std::u16string CompareB() { return ComparisonJson(session_.CompareB(calc::ProcessFormatSettings)); }
    std::u16string SetB(const val& texts)
    {
        session_.SetB(TextsOf(texts));
        return CompareB();
    }

    bool Stale(const val& windowTexts) const { return session_.Stale(TextsOf(windowTexts)); }

    // A fragment without its "#": null for none; {status} when refused; {a, b, status} when opened,
    // B then being the link's.
    std::u16string OpenLink(const std::u16string& fragment)
    {
        const std::optional<planner::LinkOpening> opening = planner::OpenLink(fragment, calc::ProcessFormatSettings);
        if (!opening)
            return u"null";
        if (!opening->builds)
            return JsonObject({{"status", JsonString(opening->status)}});
        session_.SetB(opening->builds->b);
        return JsonObject({{"a", TextsJson(opening->builds->a)},
                           {"b", TextsJson(opening->builds->b)},
                           {"status", JsonString(opening->status)}});
    }

    // The kept builds of a stored text, in the order chosen ("age" or "figure"), each with its
    // figure and rise against the window's last calculation, and what a start says of them.
    std::u16string ReadKept(const std::u16string& stored, const std::string& order) const
    {
        const planner::KeptList list = planner::ReadKeptBuilds(stored);
        return JsonObject({{"builds", KeptBuildsJson(list, order)},
                           {"messages", JsonArray(planner::KeptStartMessages(list), MessageJson)}});
    }

    std::u16string SaveBuild(const std::u16string& stored, const std::u16string& name, const val& texts,
                             const val& now, const std::string& order)
    {
        return ChangeJson(kept_.Save(stored, name, TextsOf(texts), LocalTimeOf(now)), order);
    }
    std::u16string DeleteBuild(const std::u16string& stored, const std::u16string& name, const std::string& order)
    {
        return ChangeJson(kept_.Delete(stored, name), order);
    }
    // Null when there is nothing to undo.
    std::u16string UndoKept(const std::u16string& stored, const std::string& order)
    {
        const std::optional<planner::KeptChange> change = kept_.Undo(stored);
        return change ? ChangeJson(*change, order) : Json(u"null");
    }
    void KeptWritten() { kept_.Written(); }
    bool CanUndoKept() const { return kept_.CanUndo(); }
    std::u16string KeptWriteFailed(const std::u16string& stored, const std::string& order)
    {
        return ChangeJson(kept_.WriteFailed(stored), order);
    }

private:
    Json KeptBuildsJson(const planner::KeptList& list, const std::string& order) const
    {
        const planner::Outcome* window = session_.Last() ? &session_.Last()->outcome : nullptr;
        std::vector<planner::BuildFigure> figures;
        std::vector<std::optional<double>> byFigure;
        for (const planner::KeptBuild& build : list.builds) {
            figures.push_back(planner::FigureOf(build.texts, window, calc::ProcessFormatSettings));
            byFigure.push_back(figures.back().figure);
        }
        const planner::KeptOrder kind = order == "figure" ? planner::KeptOrder::Figure : planner::KeptOrder::Age;
        return JsonArray(planner::KeptBuildOrder(byFigure, kind), [&](std::size_t i) {
            return JsonObject({{"name", JsonString(list.builds[i].name)},
                               {"texts", TextsJson(list.builds[i].texts)},
                               {"lbl29", JsonString(figures[i].lbl29)},
                               {"rise", JsonString(figures[i].rise)}});
        });
    }

    // What the page does with a change: write `stored` (null: nothing to write), then show the
    // builds and the message, and offer the undo while `canUndo` once written.
    Json ChangeJson(const planner::KeptChange& change, const std::string& order) const
    {
        return JsonObject({{"stored", change.stored ? JsonString(*change.stored) : Json(u"null")},
                           {"builds", KeptBuildsJson(change.list, order)},
                           {"message", MessageJson(change.message)},
                           {"undo", JsonBool(change.undo.has_value())}});
    }

    planner::Session session_;
    planner::KeptSession kept_;
};

std::u16string LinkFragment(const val& a, const val& b)
{
    return planner::LinkFragment(TextsOf(a), TextsOf(b));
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
        .function("worth", &PlannerSession::Worth)
        .function("chart", &PlannerSession::Chart)
        .function("readSteps", &PlannerSession::ReadSteps)
        .function("setStep", &PlannerSession::SetStep)
        .function("compareB", &PlannerSession::CompareB)
        .function("setB", &PlannerSession::SetB)
        .function("stale", &PlannerSession::Stale)
        .function("openLink", &PlannerSession::OpenLink)
        .function("readKept", &PlannerSession::ReadKept)
        .function("saveBuild", &PlannerSession::SaveBuild)
        .function("deleteBuild", &PlannerSession::DeleteBuild)
        .function("undoKept", &PlannerSession::UndoKept)
        .function("keptWritten", &PlannerSession::KeptWritten)
        .function("canUndoKept", &PlannerSession::CanUndoKept)
        .function("keptWriteFailed", &PlannerSession::KeptWriteFailed);
    emscripten::function("PlannerLinkFragment", &LinkFragment);
    emscripten::function("PlannerText", &PlannerText);
}
