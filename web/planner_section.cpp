#include "web/planner_section.hpp"

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "layout/layout_table.hpp"
#include "layout/planner_table.hpp"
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
    std::fwrite(text.data(), 1, text.size(), stdout);
}

std::string Text(std::string_view key)
{
    return Markup(planner::PlannerTextOf(key));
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
void PutTable(const PlannerControl& table, const std::string& captionId)
{
    Put("<div class=\"table-box\"><table id=\"" + std::string(table.id) + "\" class=\"planner-table\"" +
        (captionId.empty() ? "" : " aria-describedby=\"" + captionId + "\"") + ">\n<thead><tr>");
    for (const layout::PlannerColumn& column : table.columns)
        Put("<th scope=\"col\">" + Text(column.titleKey) + "</th>");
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

void PutSelect(const PlannerControl& control)
{
    const std::string id(control.id);
    Put("<label for=\"" + id + "\" class=\"field-label\">" + Text(control.textKey) + "</label><select id=\"" + id +
        "\" class=\"planner-select\">");
    for (const layout::PlannerOption& option : control.options)
        Put("<option value=\"" + std::string(option.value) + "\">" + Text(option.textKey) + "</option>");
    for (const PlannerRow& row : layout::RowsOf(control.rows))
        Put("<option value=\"" + std::string(row.name) + "\">" + Caption(row.caption) + "</option>");
    Put("</select>");
}

// Writes a section's controls in order. Buttons and links that follow one another share a line
// (a flex row the page's style sheet wraps); a field or a choice starts one.
class SectionWriter {
public:
    explicit SectionWriter(std::string captionId) : captionId_(std::move(captionId)) {}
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

    const std::string captionId_;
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
        PutSelect(control);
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
    case PlannerKind::Table: PutTable(control, captionId_); break;
    case PlannerKind::Chart:
        Put("<div id=\"" + id + "\" class=\"chart\" role=\"img\" aria-label=\"" + Text(control.textKey) + "\"></div>\n");
        break;
    case PlannerKind::List:
        Put("<ul id=\"" + id + "\" class=\"builds\" aria-labelledby=\"" + lastHeading_ + "\"></ul>\n");
        break;
    default: break;
    }
}

void PutControls(std::span<const PlannerControl> controls, std::string captionId = {})
{
    SectionWriter writer(std::move(captionId));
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
    PutControls(planner.above);
    for (const layout::PlannerSection& section : planner.sections) {
        const std::string part(section.id);
        Put("<section class=\"planner-part\" aria-labelledby=\"" + part + "-heading\">\n<h3 id=\"" + part +
            "-heading\">" + Text(section.headingKey) + "</h3>\n");
        const std::string captionId = section.captionKey.empty() ? "" : part + "-caption";
        if (!captionId.empty())
            Put("<p id=\"" + captionId + "\" class=\"planner-caption\">" + Text(section.captionKey) + "</p>\n");
        PutControls(section.controls, captionId);
        Put("</section>\n");
    }
    PutControls(planner.below);
    Put("</section>\n<script src=\"planner.js\" defer></script>\n");
}

}  // namespace web
