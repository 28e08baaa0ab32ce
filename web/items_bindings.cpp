// What the page's items script and its search worker see of the WebAssembly module: the items'
// session (the list and its editor's rules, its store, a link's list, what the sections show
// after each step, which search is current, wearing a set), one search of every set in parts,
// each run a slice at a time wherever the page runs it, and the merge of the parts' reports, and
// the items' texts. Answers go back as JSON texts, one
// crossing each; every figure is the core's, with the separator the window uses.
#include <emscripten/bind.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/format_settings.hpp"
#include "commands/field_controls.hpp"
#include "planner/item_columns.hpp"
#include "planner/item_rules.hpp"
#include "planner/item_store.hpp"
#include "planner/item_texts.hpp"
#include "planner/items_search.hpp"
#include "planner/items_session.hpp"
#include "planner/part_report.hpp"
#include "web/answer_json.hpp"
#include "web/part_report_json.hpp"
#include "web/planner_json.hpp"

namespace {

using emscripten::val;
using web::Json;
using web::JsonArray;
using web::JsonBool;
using web::JsonNumber;
using web::JsonObject;
using web::JsonString;

Json ItemJson(const planner::Item& item, const calc::TFormatSettings& settings)
{
    Json given = u"{";
    for (const planner::FigureColumn& figure : planner::FigureColumns()) {
        const std::u16string& text = item.gives[planner::InputIndex(figure.field)];
        if (text.empty())
            continue;
        if (given.size() > 1)
            given += u',';
        const std::string_view field = commands::ControlOf(figure.field);
        given += JsonString(std::u16string(field.begin(), field.end())) + u':' + JsonString(text);
    }
    given += u'}';
    return JsonObject({{"name", JsonString(item.name)},
                       {"slot", JsonString(item.slot)},
                       {"state", JsonString(planner::TextOf(item.state))},
                       {"figures", given},
                       {"faulty", JsonBool(planner::IsFaulty(item, settings))}});
}

// The items' session as the page keeps it: one for the page's life. Each step answers with what
// the section shows after it (its View) and what the step says.
class ItemsSessionBinding {
public:
    std::u16string Start(const std::u16string& stored)
    {
        Settle();
        return View(Said(session_.Start(stored)));
    }

    std::u16string Add()
    {
        Settle();
        return View(Said(session_.Add()));
    }

    // A refused step says why and marks the answer refused: the field keeps what was typed.
    std::u16string Edit(const std::u16string& name, std::size_t column, const std::u16string& text)
    {
        Settle();
        const std::optional<planner::Message> refused = session_.Edit(name, column, text);
        return View(Said(refused), refused.has_value());
    }

    std::u16string Remove(const std::u16string& name)
    {
        Settle();
        session_.Remove(name);
        return View({});
    }

    std::u16string Import(const std::u16string& table)
    {
        Settle();
        const planner::StepSaid said = session_.Import(table);
        return View({said.message}, said.refused);
    }

    std::u16string Table() const { return session_.Table(); }

    // Whether the link replaced the list; a link's own status is the planner's to say.
    bool OpenLink(const std::u16string& fragment)
    {
        Settle();
        const std::optional<planner::LinkOpening> opening = session_.OpenLink(fragment);
        return opening && opening->items;
    }

    std::u16string Keep()
    {
        Settle();
        return View({session_.Keep()});
    }

    std::u16string Restore(const std::u16string& stored)
    {
        Settle();
        return View(session_.Restore(stored));
    }

    std::u16string Share(const val& a, const val& b) const
    {
        const planner::SharedFragment shared = session_.Share(web::TextsOf(a), web::TextsOf(b));
        return JsonObject({{"fragment", JsonString(shared.fragment)}, {"carries", JsonBool(shared.carriesItems)}});
    }

    // The stored text to write, null for none.
    std::u16string StoreText(const std::u16string& stored) const
    {
        const std::optional<std::u16string> text = session_.StoreText(stored);
        return text ? JsonString(*text) : Json(u"null");
    }
    void Written() { session_.Written(); }
    bool StoreChanged(const std::u16string& stored)
    {
        Settle();
        return session_.StoreChanged(stored);
    }

    std::u16string WindowCalculated(const val& began)
    {
        Settle();
        session_.WindowCalculated(web::TextsOf(began));
        return View({});
    }

    // What the section shows now, as after a step that said nothing.
    std::u16string Shown()
    {
        Settle();
        return View({});
    }

    // The window's texts for one of the current search's sets (as the search's report gives it),
    // null when it cannot be worn; the list then is the one View shows.
    std::u16string Wear(double run, const val& set)
    {
        Settle();
        planner::SetChoice choice;
        for (const double index : emscripten::vecFromJSArray<double>(set))
            choice.push_back(static_cast<std::size_t>(index));
        const std::optional<planner::BuildTexts> texts = session_.Wear(static_cast<std::uint64_t>(run), choice);
        return texts ? web::TextsJson(*texts) : Json(u"null");
    }

private:
    // The separator the window reads figures with, which a change of the browser's language changes.
    void Settle() { session_.SetSettings(calc::ProcessFormatSettings); }

    static std::vector<planner::Message> Said(const std::optional<planner::Message>& message)
    {
        return message ? std::vector<planner::Message>{*message} : std::vector<planner::Message>{};
    }

    // The list with each item's figures and fault, the line over the sections, the one swaps, the
    // search to run (null when none), what the step said, and whether it was refused.
    Json View(const std::vector<planner::Message>& said, bool refused = false)
    {
        const calc::TFormatSettings& settings = session_.Settings();
        const planner::ItemsShown shown = session_.Shown();
        const std::optional<planner::SearchOrder> order = session_.Search();
        return JsonObject({
            {"list", JsonArray(session_.Items(), [&](const planner::Item& item) { return ItemJson(item, settings); })},
            {"fromLink", JsonBool(session_.FromLink())},
            {"status", JsonString(shown.status)},
            {"swaps", JsonArray(shown.swaps, [](const planner::OneSwap& swap) {
                 return JsonObject({{"item", JsonString(swap.item)},
                                    {"replaces", JsonString(swap.replaces)},
                                    {"expected", JsonString(swap.expected)},
                                    {"rise", JsonString(swap.rise)}});
             })},
            {"run", JsonNumber(static_cast<double>(session_.Run()))},
            {"search", order ? JsonObject({{"run", JsonNumber(static_cast<double>(order->run))},
                                           {"list", JsonString(planner::KeptItemsText(order->items))},
                                           {"a", web::TextsJson(order->a)},
                                           {"separator", JsonString(std::u16string(1, settings.DecimalSeparator))}})
                             : Json(u"null")},
            {"said", JsonArray(said, web::MessageJson)},
            {"refused", JsonBool(refused)},
        });
    }

    planner::ItemsSession session_;
};

// One part of a search as a search order gives it (the list as the store keeps it, A's texts and
// the separator), run a slice at a time in a worker or on the page's thread. It reports what it
// has found as the part's report, which the page merges with the other parts'.
class ItemsSearchPartBinding {
public:
    ItemsSearchPartBinding(const std::u16string& list, const val& a, const std::u16string& separator, double part,
                           double parts)
        : search_(std::make_shared<const planner::ItemSets>(planner::ReadKeptItems(list).items, web::TextsOf(a),
                                                            calc::FormatSettingsFromLocale(separator)),
                  1, planner::BoundExpected,
                  planner::SearchPart{static_cast<std::size_t>(part), std::max<std::size_t>(static_cast<std::size_t>(parts), 1)})
    {
    }

    bool Step(double budget) { return search_.Step(static_cast<std::uint64_t>(budget)); }
    void Stop() { search_.Stop(); }
    // A tenth figure the merge of all parts has reached.
    void Raise(double bar) { search_.RaiseBar(bar); }

    std::u16string Report() const { return web::PartReportJson(planner::ReportOf(search_)); }

private:
    planner::BoundedSearch search_;
};

// One search as a search order gives it, run in `parts` parts: it takes each part's report as
// it comes and reports what the best sets and the order of swaps show so far, and the tenth
// figure that every part may be told to prune below (null before there is one).
class ItemsSearchBinding {
public:
    ItemsSearchBinding(const std::u16string& list, const val& a, const std::u16string& separator, double parts)
        : search_(planner::ReadKeptItems(list).items, web::TextsOf(a), calc::FormatSettingsFromLocale(separator),
                  static_cast<std::size_t>(parts))
    {
    }

    // Whether the report was one of this search's parts'; one that is not changes nothing.
    bool Take(double part, const std::u16string& report)
    {
        const std::optional<planner::PartReport> read = web::ReadPartReport(report);
        return read && search_.Take(static_cast<std::size_t>(part), *read);
    }

    std::u16string Report()
    {
        const planner::BestSets best = search_.Best();
        return JsonObject({
            {"bar", JsonNumber(search_.Bar())},
            {"settled", JsonNumber(static_cast<double>(search_.Settled()))},
            {"total", JsonNumber(static_cast<double>(search_.Total()))},
            {"finished", JsonBool(search_.Finished())},
            {"stopped", JsonBool(best.stopped)},
            {"progress", JsonString(best.progress)},
            {"failed", JsonString(best.failed)},
            {"summary", JsonString(best.summary)},
            {"sets", JsonArray(best.sets, [](const planner::BestSet& set) {
                 return JsonObject({{"rank", JsonNumber(static_cast<double>(set.rank))},
                                    {"results", JsonArray(set.results, [](const std::u16string& text) {
                                         return JsonString(text);
                                     })},
                                    {"rise", JsonString(set.rise)},
                                    {"swaps", JsonString(set.swaps)},
                                    {"wearable", JsonBool(set.wearable)},
                                    {"set", JsonArray(set.set, [](std::size_t index) {
                                         return JsonNumber(static_cast<double>(index));
                                     })}});
             })},
            {"order", JsonArray(search_.Order(), [](const planner::UpgradeStep& step) {
                 return JsonObject({{"swap", JsonString(step.swap)},
                                    {"expected", JsonString(step.expected)},
                                    {"rise", JsonString(step.rise)}});
             })},
        });
    }

private:
    planner::ItemsSearch search_;
};

std::u16string ItemText(const std::string& key)
{
    return std::u16string(planner::ItemTextOf(key));
}

}  // namespace

EMSCRIPTEN_BINDINGS(items)
{
    emscripten::class_<ItemsSessionBinding>("ItemsSession")
        .constructor<>()
        .function("start", &ItemsSessionBinding::Start)
        .function("add", &ItemsSessionBinding::Add)
        .function("edit", &ItemsSessionBinding::Edit)
        .function("remove", &ItemsSessionBinding::Remove)
        .function("importTable", &ItemsSessionBinding::Import)
        .function("table", &ItemsSessionBinding::Table)
        .function("openLink", &ItemsSessionBinding::OpenLink)
        .function("keep", &ItemsSessionBinding::Keep)
        .function("restore", &ItemsSessionBinding::Restore)
        .function("share", &ItemsSessionBinding::Share)
        .function("storeText", &ItemsSessionBinding::StoreText)
        .function("written", &ItemsSessionBinding::Written)
        .function("storeChanged", &ItemsSessionBinding::StoreChanged)
        .function("windowCalculated", &ItemsSessionBinding::WindowCalculated)
        .function("shown", &ItemsSessionBinding::Shown)
        .function("wear", &ItemsSessionBinding::Wear);
    emscripten::class_<ItemsSearchPartBinding>("ItemsSearchPart")
        .constructor<const std::u16string&, const val&, const std::u16string&, double, double>()
        .function("step", &ItemsSearchPartBinding::Step)
        .function("stop", &ItemsSearchPartBinding::Stop)
        .function("raise", &ItemsSearchPartBinding::Raise)
        .function("report", &ItemsSearchPartBinding::Report);
    emscripten::class_<ItemsSearchBinding>("ItemsSearch")
        .constructor<const std::u16string&, const val&, const std::u16string&, double>()
        .function("take", &ItemsSearchBinding::Take)
        .function("report", &ItemsSearchBinding::Report);
    emscripten::function("ItemText", &ItemText);
}
