#include "web/planner_section.hpp"

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "commands/field_controls.hpp"
#include "layout/layout_table.hpp"
#include "layout/planner_table.hpp"
#include "planner/item_columns.hpp"
#include "planner/item_texts.hpp"
#include "planner/items.hpp"
#include "planner/message.hpp"
#include "planner/percent_text.hpp"
#include "planner/planner_texts.hpp"
#include "web/field_attributes.hpp"
#include "web/markup.hpp"

namespace web {
namespace {

using layout::CellKind;
using layout::PlannerControl;
using layout::PlannerKind;
using layout::PlannerRow;

void Put(std::string_view text)
{
    // The length is passed along, since a string_view need not end in a null.
    std::fwrite(text.data(), 1, text.size(), stdout);
}

// The table of texts a section's keys name.
using TextsOf = std::u16string_view (*)(std::string_view key);

TextsOf TableOf(layout::PlannerTextTable table)
{
    return table == layout::PlannerTextTable::Items ? planner::ItemTextOf : planner::PlannerTextOf;
}

std::string Text(std::string_view key, TextsOf texts = planner::PlannerTextOf)
{
    return Markup(texts(key));
}

std::string ItemText(std::string_view key)
{
    return Markup(planner::ItemTextOf(key));
}

// A pattern's text with a name in place of "{name}".
std::string Named(std::string_view key, std::u16string_view name)
{
    return Markup(planner::Filled(planner::PlannerTextOf(key), name, u""));
}

std::string Caption(std::string_view label)
{
    return Markup(layout::ControlNamed(label).caption);
}

// The table's ids are its own ASCII names, written as they are.
std::string IdAttribute(std::string_view id)
{
    return id.empty() ? "" : " id=\"" + std::string(id) + "\"";
}

std::string Hidden(const PlannerControl& control)
{
    return control.hidden ? " hidden" : "";
}

// Converted once and shared by the cells that have no figure yet.
const std::string Dash = Markup(planner::NoFigure);

// A field that takes what the window's field of that name takes, with the window's text at start
// unless it is given one.
void PutMirroredField(const std::string& id, std::string_view windowField, const std::string& cssClass,
                      const std::string& name, std::u16string_view text)
{
    const layout::Control& field = layout::ControlNamed(windowField);
    Put("<input id=\"" + id + "\" class=\"planner-field" + cssClass + "\" type=\"text\" value=\"" +
        Markup(text.empty() ? field.caption : text) + "\"" + FieldAttributes(field) + " aria-label=\"" + name + "\">");
}

// Build B's fields: a line per quantity with its caption, the field or the two of a range with
// the "~" between them, and its unit, each field named as the window's with the pattern.
void PutFields(const PlannerControl& control)
{
    Put("<div class=\"b-fields\">\n");
    for (const PlannerRow& row : layout::RowsOf(control.rows)) {
        const auto field = [&](std::string_view name) {
            PutMirroredField(layout::RowId(control.id, name), name, "",
                             Named(control.textKey, layout::ControlNamed(name).accessibleName), u"");
        };
        Put("<div class=\"b-row\"><span class=\"b-caption\" aria-hidden=\"true\">" + Caption(row.caption) +
            "</span><span class=\"b-inputs\">");
        field(row.name);
        if (!row.rangeEnd.empty()) {
            Put("<span class=\"b-unit\" aria-hidden=\"true\">" + Caption(row.rangeSeparator) + "</span>");
            field(row.rangeEnd);
        }
        if (!row.unit.empty())
            Put("<span class=\"b-unit\" aria-hidden=\"true\">" + Caption(row.unit) + "</span>");
        Put("</span></div>\n");
    }
    Put("</div>\n");
}

void PutCellPart(const layout::PlannerCell& part, const PlannerRow& row)
{
    const std::string id = layout::RowId(part.id, row.name);
    switch (part.kind) {
    case CellKind::RowCaption: Put(Caption(row.caption)); break;
    case CellKind::BestMark: Put("<span id=\"" + id + "\" class=\"best-mark\"></span>"); break;
    case CellKind::Figure: Put("<span id=\"" + id + "\" class=\"figure\">" + Dash + "</span>"); break;
    case CellKind::Bar:
        Put("<span class=\"rise-track\" aria-hidden=\"true\"><span id=\"" + id + "\" class=\"rise-bar\"></span></span>");
        break;
    case CellKind::Verdict: Put("<span id=\"" + id + "\" class=\"better-mark\"></span>"); break;
    case CellKind::Step:
        PutMirroredField(id, row.name, " step-field", Named(part.textKey, layout::ControlNamed(row.caption).caption),
                         part.text);
        break;
    case CellKind::RangeNote:
        if (!row.rangeEnd.empty())
            Put("<span class=\"step-note\">" + Text(part.textKey) + "</span>");
        break;
    }
}

bool Holds(const layout::PlannerColumn& column, CellKind kind)
{
    for (const layout::PlannerCell& cell : column.cells)
        if (cell.kind == kind)
            return true;
    return false;
}

// A table, described by its section's caption where the section has one, in a box that a narrow
// screen scrolls; its rows are named by the table and the row.
void PutTable(const PlannerControl& table, const std::string& captionId, const std::string& headingId,
              TextsOf texts)
{
    Put("<div class=\"table-box\"><table id=\"" + std::string(table.id) + "\" class=\"planner-table\"" +
        (headingId.empty() ? "" : " aria-labelledby=\"" + headingId + "\"") +
        (captionId.empty() ? "" : " aria-describedby=\"" + captionId + "\"") + ">\n<thead><tr>");
    for (const layout::PlannerColumn& column : table.columns)
        Put("<th scope=\"col\">" + Text(column.titleKey, texts) + "</th>");
    // An empty body stays empty, without even a line break: the style sheet tells it by that.
    Put("</tr></thead>\n<tbody>");
    const std::vector<PlannerRow> rows = layout::RowsOf(table.rows);
    for (const PlannerRow& row : rows) {
        Put("\n<tr id=\"" + std::string(table.id) + "-" + std::string(row.name) + "\">");
        for (const layout::PlannerColumn& column : table.columns) {
            const bool header = Holds(column, CellKind::RowCaption);
            const std::string cssClass = Holds(column, CellKind::Bar) ? " class=\"rise\""
                                         : Holds(column, CellKind::Step) ? " class=\"step\""
                                                                          : "";
            Put(header ? "<th scope=\"row\">" : "<td" + cssClass + ">");
            for (const layout::PlannerCell& part : column.cells)
                PutCellPart(part, row);
            Put(header ? "</th>" : "</td>");
        }
        Put("</tr>");
    }
    Put(rows.empty() ? "</tbody>\n</table></div>\n" : "\n</tbody>\n</table></div>\n");
}

void PutSelect(const PlannerControl& control, TextsOf texts)
{
    const std::string id(control.id);
    Put("<label for=\"" + id + "\" class=\"field-label\">" + Text(control.textKey, texts) + "</label><select id=\"" +
        id + "\" class=\"planner-select\">");
    for (const layout::PlannerOption& option : control.options)
        Put("<option value=\"" + std::string(option.value) + "\">" + Text(option.textKey, texts) + "</option>");
    for (const PlannerRow& row : layout::RowsOf(control.rows))
        Put("<option value=\"" + std::string(row.name) + "\">" + Caption(row.caption) + "</option>");
    Put("</select>");
}

// The column of the list's table a part of an item stands for, which the script's steps name.
std::string ColumnAttribute(std::size_t column)
{
    return " data-column=\"" + std::to_string(column) + "\"";
}

// A text field for a name the player gives, as long as the planner allows one.
std::string NameField(std::string_view cssClass, std::size_t column, std::size_t longest)
{
    return "<input class=\"" + std::string(cssClass) + " planner-field text-field\"" + ColumnAttribute(column) +
           " type=\"text\" maxlength=\"" + std::to_string(longest) + "\" aria-label=\"" +
           Markup(planner::ColumnCaption(column)) + "\" autocomplete=\"off\" spellcheck=\"false\" enterkeyhint=\"next\">";
}

// The player's items: the list, and an item as the script clones it, with a field for each
// figure in the window's tab order, of which the script keeps those the item gives, each taking
// what the window's field takes; a choice of those captions adds one.
void PutItems(const std::string& id, const std::string& headingId)
{
    Put("<ul id=\"" + id + "\" class=\"item-list\" aria-labelledby=\"" + headingId + "\"></ul>\n<template id=\"" + id +
        "-template\"><li class=\"item\">\n<div class=\"item-head\">" +
        NameField("item-name", planner::NameColumn, planner::LongestItemName) +
        NameField("item-slot", planner::SlotColumn, planner::LongestSlotName) + "<select class=\"item-state planner-select\"" +
        ColumnAttribute(planner::StateColumn) + " aria-label=\"" + Markup(planner::ColumnCaption(planner::StateColumn)) +
        "\">");
    for (const std::u16string_view state : planner::ItemStateTexts)
        Put("<option value=\"" + Markup(state) + "\">" +
            (state.empty() ? ItemText("state-candidate") : Markup(state)) + "</option>");
    Put("</select><button class=\"item-remove planner-button\" type=\"button\">" + ItemText("item-remove") +
        "</button></div>\n<div class=\"item-figures\">");
    std::string choices;
    for (std::size_t i = 0; i < planner::InputCount; ++i) {
        const planner::FigureColumn& figure = planner::FigureColumns()[i];
        const std::string field(commands::ControlOf(figure.field));
        const std::string caption = Markup(figure.caption);
        Put("<label class=\"item-figure-box\" data-field=\"" + field + "\"><span class=\"item-figure-caption\">" +
            caption + "</span><input class=\"item-figure planner-field\" data-field=\"" + field + "\"" +
            ColumnAttribute(planner::FirstFigureColumn + i) + " type=\"text\"" +
            FieldAttributes(layout::ControlNamed(field)) + " enterkeyhint=\"next\"></label>");
        choices += "<option value=\"" + field + "\">" + caption + "</option>";
    }
    Put("<select class=\"item-add-figure planner-select\" aria-label=\"" + ItemText("item-add-figure") +
        "\"><option value=\"\">" + ItemText("item-add-figure") + "</option>" + choices +
        "</select></div>\n<p class=\"item-fault-note\" hidden>" + ItemText("item-fault") + "</p>\n</li></template>\n");
}

// Ranked sets: a numbered list, and a set as the script clones it, its expected figure and rise
// first, then its swaps, the rest of its results under the window's captions, and its button.
void PutSets(const std::string& id, const std::string& headingId)
{
    Put("<ol id=\"" + id + "\" class=\"set-list\" aria-labelledby=\"" + headingId + "\"></ol>\n<template id=\"" + id +
        "-template\"><li class=\"set\">\n<p class=\"set-head\"><span class=\"set-caption\">" +
        ItemText("col-expected") + "</span> <span class=\"set-lbl29 figure\"></span> <span class=\"set-rise figure\">" +
        "</span></p>\n<p class=\"set-swaps\"></p>\n<p class=\"set-results\">");
    for (const PlannerRow& row : layout::RowsOf(layout::PlannerRows::Results))
        if (row.name != "lbl29")
            Put("<span class=\"set-result\"><span class=\"set-caption\">" + Caption(row.caption) +
                "</span> <span class=\"set-" + std::string(row.name) + " figure\"></span></span> ");
    Put("</p>\n<div class=\"planner-buttons\"><button class=\"set-wear planner-button\" type=\"button\">" +
        ItemText("set-wear") + "</button></div>\n<p class=\"set-note\" hidden>" + ItemText("set-too-long") +
        "</p>\n</li></template>\n");
}

// Numbered steps: a list, and a step as the script clones it.
void PutSteps(const std::string& id, const std::string& headingId)
{
    Put("<ol id=\"" + id + "\" class=\"step-list\" aria-labelledby=\"" + headingId + "\"></ol>\n<template id=\"" + id +
        "-template\"><li class=\"step\"><span class=\"step-swap\"></span> <span class=\"step-lbl29 figure\"></span> " +
        "<span class=\"step-rise figure\"></span></li></template>\n");
}

// Writes a section's controls in order. Buttons and links that follow one another share a line
// (a flex row the page's style sheet wraps); a field or a choice starts one.
class SectionWriter {
public:
    SectionWriter(std::string headingId, std::string captionId, TextsOf texts)
        : sectionHeading_(std::move(headingId)), captionId_(std::move(captionId)), texts_(texts)
    {
    }
    ~SectionWriter() { EndLine(); }
    SectionWriter(const SectionWriter&) = delete;
    SectionWriter& operator=(const SectionWriter&) = delete;

    void Write(const PlannerControl& control);

private:
    void StartLine()
    {
        EndLine();
        Put("<div class=\"planner-buttons\">");
        inLine_ = true;
    }
    void EndLine()
    {
        if (inLine_)
            Put("</div>\n");
        inLine_ = false;
    }

    std::string Text(std::string_view key) const { return web::Text(key, texts_); }
    // The heading a list is named by: the last one of the section's own, or the section's.
    const std::string& ListHeading() const { return lastHeading_.empty() ? sectionHeading_ : lastHeading_; }

    const std::string sectionHeading_;
    const std::string captionId_;
    const TextsOf texts_;
    bool inLine_ = false;
    std::string lastHeading_;
};

void SectionWriter::Write(const PlannerControl& control)
{
    const std::string id(control.id);
    switch (control.kind) {
    case PlannerKind::Button:
    case PlannerKind::Link:
        if (!inLine_)
            StartLine();
        if (control.kind == PlannerKind::Button)
            Put("<button id=\"" + id + "\" class=\"planner-button\" type=\"button\"" + Hidden(control) + ">" +
                Text(control.textKey) + "</button>");
        else
            Put("<a id=\"" + id + "\" class=\"planner-link\" href=\"#\">" + Text(control.textKey) + "</a>");
        return;
    case PlannerKind::Field:
        StartLine();
        Put("<label for=\"" + id + "\" class=\"field-label\">" + Text(control.textKey) + "</label><input id=\"" + id +
            "\" class=\"planner-field text-field\" type=\"text\" maxlength=\"" + std::to_string(control.maxLength) +
            "\" autocomplete=\"off\" spellcheck=\"false\">");
        return;
    case PlannerKind::Select:
        StartLine();
        PutSelect(control, texts_);
        return;
    case PlannerKind::Progress:
        // Its line says in words how far the work has come; the bar shows while it takes long.
        StartLine();
        Put("<progress id=\"" + id + "\" class=\"planner-progress\" max=\"1\" value=\"0\" aria-labelledby=\"" + id +
            "-text\" hidden></progress><span id=\"" + id + "-text\" class=\"progress-text\"></span>");
        return;
    default:
        break;
    }
    EndLine();
    switch (control.kind) {
    case PlannerKind::KeyHint:
        Put("<p" + IdAttribute(id) + " class=\"planner-caption key-hint\">" + Text(control.textKey) + "</p>\n");
        break;
    case PlannerKind::Caption:
        Put("<p" + IdAttribute(id) + " class=\"planner-caption\">" + Text(control.textKey) + "</p>\n");
        break;
    case PlannerKind::Heading:
        lastHeading_ = id;
        Put("<h4 id=\"" + id + "\">" + Text(control.textKey) + "</h4>\n");
        break;
    case PlannerKind::Status:
        Put("<p id=\"" + id + "\" class=\"summary\" role=\"status\" aria-live=\"polite\"" + Hidden(control) + ">" +
            (control.textKey.empty() ? "" : Text(control.textKey)) + "</p>\n");
        break;
    case PlannerKind::Error: Put("<p id=\"" + id + "\" class=\"planner-error\"></p>\n"); break;
    case PlannerKind::Messages:
        Put("<div id=\"" + id + "\" class=\"planner-messages\" role=\"status\" aria-live=\"polite\"></div>\n");
        break;
    case PlannerKind::Fields: PutFields(control); break;
    case PlannerKind::Table: PutTable(control, captionId_, lastHeading_, texts_); break;
    case PlannerKind::Chart:
        Put("<div id=\"" + id + "\" class=\"chart\" role=\"img\" aria-label=\"" + Text(control.textKey) + "\"></div>\n");
        break;
    case PlannerKind::List:
        Put("<ul id=\"" + id + "\" class=\"builds\" aria-labelledby=\"" + ListHeading() + "\"></ul>\n");
        break;
    case PlannerKind::Note:
        Put("<p id=\"" + id + "\" class=\"planner-note\"" + Hidden(control) + ">" +
            (control.textKey.empty() ? "" : Text(control.textKey)) + "</p>\n");
        break;
    case PlannerKind::TextArea:
        Put("<label for=\"" + id + "\" class=\"field-label area-label\">" + Text(control.textKey) + "</label>\n<textarea id=\"" +
            id + "\" class=\"planner-area\" rows=\"4\" autocomplete=\"off\" spellcheck=\"false\"></textarea>\n");
        break;
    case PlannerKind::Items: PutItems(id, ListHeading()); break;
    case PlannerKind::Sets: PutSets(id, ListHeading()); break;
    case PlannerKind::Steps: PutSteps(id, ListHeading()); break;
    default: break;
    }
}

void PutControls(std::span<const PlannerControl> controls, std::string headingId, std::string captionId = {},
                 TextsOf texts = planner::PlannerTextOf)
{
    SectionWriter writer(std::move(headingId), std::move(captionId), texts);
    for (const PlannerControl& control : controls)
        writer.Write(control);
}

}  // namespace

void PutPlannerSection()
{
    const layout::PlannerTable& planner = layout::Planner;
    const std::string id(planner.id);
    Put("<section id=\"" + id + "\" class=\"planner\" aria-labelledby=\"" + id + "-heading\">\n<h2 id=\"" + id +
        "-heading\">" + Text(planner.headingKey) + "</h2>\n");
    PutControls(planner.above, id + "-heading");
    for (const layout::PlannerSection& section : planner.sections) {
        const std::string part(section.id);
        const TextsOf texts = TableOf(section.texts);
        Put("<section class=\"planner-part\" aria-labelledby=\"" + part + "-heading\">\n<h3 id=\"" + part +
            "-heading\">" + Text(section.headingKey, texts) + "</h3>\n");
        const std::string captionId = section.captionKey.empty() ? "" : part + "-caption";
        if (!captionId.empty())
            Put("<p id=\"" + captionId + "\" class=\"planner-caption\">" + Text(section.captionKey, texts) + "</p>\n");
        PutControls(section.controls, part + "-heading", captionId, texts);
        Put("</section>\n");
    }
    PutControls(planner.below, id + "-heading");
    // The items' script comes first: it takes a link's list before the planner's script takes
    // the link out of the page's address.
    Put("</section>\n<script src=\"page_text.js\" defer></script>\n<script src=\"items.js\" defer></script>\n"
        "<script src=\"planner.js\" defer></script>\n");
}

}  // namespace web
