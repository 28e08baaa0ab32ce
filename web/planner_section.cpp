#include "web/planner_section.hpp"

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

#include "commands/field_controls.hpp"
#include "layout/layout_table.hpp"
#include "planner/build_link.hpp"
#include "planner/percent_text.hpp"
#include "planner/planner_texts.hpp"
#include "planner/quantities.hpp"
#include "web/markup.hpp"

namespace web {
namespace {

void Put(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
}

std::string Text(std::string_view key)
{
    return Markup(planner::PlannerTextOf(key));
}

std::string Name(calc::Field field)
{
    return std::string(commands::ControlOf(field));
}

const std::string Dash = Markup(planner::NoFigure);

// The worth table: one row per quantity, its three figures, its bar and its mark as the best.
void PutWorth()
{
    Put("<section class=\"planner-part\" aria-labelledby=\"worth-heading\">\n<h3 id=\"worth-heading\">" +
        Text("worth-heading") + "</h3>\n<p id=\"worth-caption\" class=\"planner-caption\">" + Text("worth-caption") +
        "</p>\n<table id=\"worth\" class=\"planner-table\" aria-describedby=\"worth-caption\">\n<thead><tr>"
        "<th scope=\"col\">" + Text("col-quantity") + "</th><th scope=\"col\">" + Text("col-after") +
        "</th><th scope=\"col\">" + Text("col-rise") + "</th><th scope=\"col\">" + Text("col-points") +
        "</th></tr></thead>\n<tbody>\n");
    for (const planner::Quantity& quantity : planner::Quantities()) {
        const std::string n = Name(quantity.first);
        Put("<tr id=\"worth-" + n + "\"><th scope=\"row\">" + Markup(quantity.caption) + "<span id=\"best-" + n +
            "\" class=\"best-mark\"></span></th><td id=\"after-" + n + "\" class=\"figure\">" + Dash +
            "</td><td class=\"rise\"><span id=\"rise-" + n + "\" class=\"figure\">" + Dash +
            "</span><span class=\"rise-track\" aria-hidden=\"true\"><span id=\"bar-" + n +
            "\" class=\"rise-bar\"></span></span></td><td id=\"points-" + n + "\" class=\"figure\">" + Dash + "</td></tr>\n");
    }
    Put("</tbody>\n</table>\n<p id=\"worth-summary\" class=\"summary\" role=\"status\" aria-live=\"polite\">" +
        Text("worth-waiting") + "</p>\n</section>\n");
}

// One B field as the window's field of the same number: its limit, its keys, its name.
void PutField(calc::Field field)
{
    const layout::Control& control = layout::ControlNamed(commands::ControlOf(field));
    Put("<input id=\"b-" + Name(field) + "\" class=\"planner-field\" type=\"text\" value=\"0\" maxlength=\"" +
        std::to_string(control.maxLength) + "\" inputmode=\"" + (control.numbersOnly ? "numeric" : "decimal") +
        "\"" + (control.numbersOnly ? " data-digits" : "") +
        " autocomplete=\"off\" autocapitalize=\"off\" spellcheck=\"false\" aria-label=\"B " +
        Markup(control.accessibleName) + "\">");
}

// What a percentage field shows after it, as the window does.
bool IsPercent(calc::Field field)
{
    return field != calc::Field::edt1 && field != calc::Field::edt2 && field != calc::Field::edt3 &&
           field != calc::Field::edt4 && field != calc::Field::edt5;
}

void PutBuildB()
{
    Put("<section class=\"planner-part\" aria-labelledby=\"b-heading\">\n<h3 id=\"b-heading\">" + Text("b-heading") +
        "</h3>\n<div class=\"b-fields\">\n");
    for (const planner::Quantity& quantity : planner::Quantities()) {
        Put("<div class=\"b-row\"><span class=\"b-caption\" aria-hidden=\"true\">" + Markup(quantity.caption) +
            "</span><span class=\"b-inputs\">");
        PutField(quantity.first);
        if (quantity.second) {
            Put("<span class=\"b-unit\" aria-hidden=\"true\">~</span>");
            PutField(*quantity.second);
        } else if (IsPercent(quantity.first)) {
            Put("<span class=\"b-unit\" aria-hidden=\"true\">%</span>");
        }
        Put("</span></div>\n");
    }
    Put("</div>\n<div class=\"planner-buttons\"><button id=\"b-copy\" class=\"planner-button\" type=\"button\">" +
        Text("b-copy") + "</button><button id=\"b-to-a\" class=\"planner-button\" type=\"button\">" + Text("b-to-a") +
        "</button></div>\n<p id=\"b-error\" class=\"planner-error\"></p>\n"
        "<table id=\"compare\" class=\"planner-table\">\n<thead><tr><th scope=\"col\">" + Text("col-quantity") +
        "</th><th scope=\"col\">" + Text("col-b") + "</th><th scope=\"col\">" + Text("col-difference") +
        "</th></tr></thead>\n<tbody>\n");
    // Each result by the caption the window gives it.
    constexpr std::pair<calc::Field, std::string_view> Captions[] = {
        {calc::Field::lbl17, "lbl26"}, {calc::Field::lbl18, "lbl27"},
        {calc::Field::lbl21, "lbl20"}, {calc::Field::lbl29, "lbl28"}};
    for (const auto& [result, caption] : Captions) {
        const std::string n = Name(result);
        Put("<tr><th scope=\"row\">" + Markup(layout::ControlNamed(caption).caption) + "</th><td id=\"b-" + n +
            "\" class=\"figure\">" + Dash + "</td><td><span id=\"d-" + n + "\" class=\"figure\">" + Dash +
            "</span><span id=\"mark-" + n + "\" class=\"better-mark\"></span></td></tr>\n");
    }
    Put("</tbody>\n</table>\n<p id=\"compare-summary\" class=\"summary\" role=\"status\" aria-live=\"polite\"></p>\n"
        "</section>\n");
}

void PutKept()
{
    Put("<section class=\"planner-part\" aria-labelledby=\"share-heading\">\n<h3 id=\"share-heading\">" +
        Text("share-heading") + "</h3>\n<div class=\"planner-buttons\"><a id=\"share-link\" class=\"planner-link\" "
        "href=\"#\">" + Text("share-link") + "</a><button id=\"share-copy\" class=\"planner-button\" type=\"button\">" +
        Text("share-copy") + "</button></div>\n<div class=\"planner-buttons\"><label for=\"build-name\" "
        "class=\"b-caption\">" + Text("build-name") + "</label><input id=\"build-name\" class=\"planner-field "
        "build-name\" type=\"text\" maxlength=\"" + std::to_string(planner::LongestBuildName) +
        "\" autocomplete=\"off\" spellcheck=\"false\"><button id=\"build-save\" class=\"planner-button\" "
        "type=\"button\">" + Text("build-save") + "</button></div>\n<h4 id=\"builds-heading\">" + Text("builds") +
        "</h4>\n<ul id=\"builds\" class=\"builds\" aria-labelledby=\"builds-heading\"></ul>\n</section>\n");
}

}  // namespace

void PutPlannerSection()
{
    Put("<section id=\"planner\" class=\"planner\" aria-labelledby=\"planner-heading\">\n<h2 id=\"planner-heading\">" +
        Text("heading") + "</h2>\n<p class=\"planner-caption\">" + Text("f6") + "</p>\n"
        "<p id=\"planner-stale\" class=\"planner-error\" role=\"status\" hidden></p>\n");
    PutWorth();
    PutBuildB();
    PutKept();
    Put("<div id=\"planner-message\" class=\"summary\" role=\"status\" aria-live=\"polite\"></div>\n</section>\n"
        "<script src=\"planner.js\" defer></script>\n");
}

}  // namespace web
