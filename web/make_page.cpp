// Writes the page from the layout table, at build time:
//     make_page html > page.html        the window's controls, its two dialogs, with places
//                                       for the style sheet and its hash, which the build fills
//     make_page css  > layout.css       each control's place, size, font and colours
//     make_page column-start, column-end         what goes before and after column.css: the one
//                                                column's style sheet, for narrow or touch screens
//     make_page manifest > harnvel.webmanifest   the web app's name, icons and colours
// The controls are grouped as the one column shows them: the picture and the labels the column
// leaves out first, then one row per quantity, the results' notes, and a bar with the results and
// the buttons. The fields and buttons follow one another in keyboard order, so the browser's own
// order is the window's. Where the window shows, the groups lay out nothing of their own.
#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "layout/column_table.hpp"
#include "layout/layout_table.hpp"
#include "rules/application_title.hpp"
#include "rules/utf16.hpp"
#include "web/field_attributes.hpp"
#include "web/handler_name.hpp"
#include "web/markup.hpp"
#include "web/planner_section.hpp"
#include "web/program_file.hpp"

namespace {

using layout::Control;
using layout::Kind;
using web::Markup;

void Put(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
}

// The text as a JSON string's content.
std::string Json(std::u16string_view text)
{
    std::string out;
    for (const char c : rules::ToUtf8(text)) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

std::string Name(std::string_view name)
{
    return std::string(name);
}

// A system colour follows the browser's own; the others are fixed.
std::string Css(layout::Color color)
{
    switch (color) {
    case layout::Color::clWindowText: return "CanvasText";
    case layout::Color::clBtnFace: return "ButtonFace";
    default: break;
    }
    const layout::Rgb rgb = layout::ToRgb(color);
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x", rgb.red, rgb.green, rgb.blue);
    return hex;
}

std::string Px(int pixels)
{
    return std::to_string(pixels) + "px";
}

// The fields and buttons in keyboard order.
std::vector<const Control*> Focusable()
{
    std::vector<const Control*> controls;
    for (const Control& control : layout::Controls)
        if (control.kind == Kind::Field || control.kind == Kind::Button)
            controls.push_back(&control);
    std::stable_sort(controls.begin(), controls.end(),
                     [](const Control* a, const Control* b) { return a->tabOrder < b->tabOrder; });
    return controls;
}

// A result label is one whose box is fixed: the calculation writes it.
bool IsResult(const Control& control)
{
    return control.kind == Kind::Label && !control.autoSize;
}

void PutHandler(const Control& control)
{
    const std::string handler = web::HandlerName(control);
    if (!handler.empty())
        Put(" data-handler=\"" + handler + "\"");
}

// part: the control's place in a row of the column ("caption", "note", ...), as a class.
void PutControl(const Control& control, std::string_view part = {})
{
    const std::string id = Name(control.name);
    const std::string also = part.empty() ? "" : " " + std::string(part);
    switch (control.kind) {
    case Kind::Picture:
        Put("<img id=\"" + id + "\" src=\"" + Name(control.picture) + "\" alt=\"\" width=\"" +
            std::to_string(control.width) + "\" height=\"" + std::to_string(control.height) + "\">\n");
        break;
    case Kind::Label:
        if (IsResult(control))
            // A polite live region named by what it shows: its text is the result alone.
            Put("<output id=\"" + id + "\" class=\"label result" + also + "\" aria-live=\"polite\" aria-label=\"" +
                Markup(control.accessibleDescription) + "\">" + Markup(control.caption) + "</output>\n");
        else
            Put("<div id=\"" + id + "\" class=\"label" + also + "\">" + Markup(control.caption) + "</div>\n");
        break;
    case Kind::Field:
        Put("<input id=\"" + id + "\" class=\"field\" type=\"text\" value=\"" + Markup(control.caption) + "\"" +
            web::FieldAttributes(control) + " aria-label=\"" + Markup(control.accessibleName) + "\"" +
            (control.tabStop ? "" : " tabindex=\"-1\""));
        PutHandler(control);
        Put(">\n");
        break;
    case Kind::Button:
        Put("<button id=\"" + id + "\" class=\"button\" type=\"button\"" +
            (control.tabStop ? "" : " tabindex=\"-1\""));
        if (!control.accessibleName.empty())
            Put(" aria-label=\"" + Markup(control.accessibleName) + "\"");
        PutHandler(control);
        Put(">" + Markup(control.caption) + "</button>\n");
        break;
    }
}

// Where the one column shows instead of the window: a viewport narrower than the window, or a
// coarse pointer (a phone in either orientation, a tablet).
std::string ColumnMedia()
{
    return "(width < " + Px(layout::Window.clientWidth) + "), (pointer: coarse)";
}

// The rows' fields in row order, which must be the window's tab order: the column adds no order
// of its own.
bool ColumnFollowsTabOrder()
{
    std::vector<std::string_view> rowFields;
    for (const layout::ColumnRow& row : layout::ColumnRows) {
        rowFields.push_back(row.field);
        if (!row.rangeEnd.empty())
            rowFields.push_back(row.rangeEnd);
    }
    std::vector<std::string_view> tabFields;
    for (const Control* control : Focusable())
        if (control->kind == Kind::Field)
            tabFields.push_back(control->name);
    return rowFields == tabFields;
}

// The window's controls grouped as the column shows them. Each control is written once, so the
// window and the column are the same elements and a switch between them keeps every state.
void PutForm()
{
    const auto put = [](std::string_view name, std::string_view part) {
        if (!name.empty())
            PutControl(layout::ControlNamed(name), part);
    };
    std::set<std::string_view> inColumn(layout::ColumnResultNotes.begin(), layout::ColumnResultNotes.end());
    for (const layout::ColumnRow& row : layout::ColumnRows)
        inColumn.insert({row.caption, row.rangeSeparator, row.unit, row.hint, row.note});
    for (const layout::ColumnResult& result : layout::ColumnResults)
        inColumn.insert({result.caption, result.result});
    // The picture and the labels that only the window shows.
    for (const Control& control : layout::Controls)
        if (control.kind == Kind::Picture)
            PutControl(control);
        else if (control.kind == Kind::Label && !inColumn.contains(control.name))
            PutControl(control, "window-only");
    Put("<div class=\"rows\">\n");
    for (const layout::ColumnRow& row : layout::ColumnRows) {
        Put("<div class=\"row\">\n");
        put(row.caption, "row-caption");
        put(row.field, "");
        put(row.rangeSeparator, "range");
        put(row.rangeEnd, "");
        put(row.unit, "unit");
        put(row.hint, "hint");
        put(row.note, "note");
        Put("</div>\n");
    }
    Put("<div class=\"notes\">\n");
    for (const std::string_view note : layout::ColumnResultNotes)
        put(note, "note");
    Put("</div>\n</div>\n<div class=\"bar\">\n<div class=\"bar-results\">\n");
    for (const layout::ColumnResult& result : layout::ColumnResults) {
        Put("<div class=\"bar-result\">\n");
        put(result.caption, "result-caption");
        put(result.result, "");
        Put("</div>\n");
    }
    Put("</div>\n<div class=\"bar-buttons\">\n");
    for (const Control* control : Focusable())
        if (control->kind == Kind::Button)
            PutControl(*control);
    Put("</div>\n</div>\n");
}

// The plain message dialog and the error dialog: a title bar with the application title,
// the text, one OK button that has the focus. The error dialog carries the error icon.
void PutDialog(std::string_view kind, bool errorIcon)
{
    const std::string k(kind);
    Put("<dialog id=\"" + k + "Dialog\" class=\"dialog\" aria-labelledby=\"" + k + "Title\" aria-describedby=\"" +
        k + "Text\">\n<div id=\"" + k + "Title\" class=\"dialog-title\"></div>\n<div class=\"dialog-body\">");
    if (errorIcon)
        Put("<svg class=\"dialog-icon\" viewBox=\"0 0 32 32\" width=\"32\" height=\"32\" aria-hidden=\"true\">"
            "<circle cx=\"16\" cy=\"16\" r=\"15\" fill=\"#d42020\" stroke=\"#9c1010\"/>"
            "<path d=\"M10.5 10.5l11 11m0-11l-11 11\" stroke=\"#fff\" stroke-width=\"3\" stroke-linecap=\"round\"/>"
            "</svg>");
    Put("<p id=\"" + k + "Text\" class=\"dialog-text\"></p></div>\n<div class=\"dialog-buttons\"><button id=\"" + k +
        "Ok\" class=\"button dialog-ok\" type=\"button\" autofocus>OK</button></div>\n</dialog>\n");
}

// The page's web faces as the web build declares them: Tahoma, Tahoma's bold face as a family
// of its own, and the Hangul cut, whose family follows Tahoma's in every font list.
struct WebFace {
    std::string_view name;
    std::string_view family;
    int weight;
};
constexpr WebFace WebFaces[] = {
    {"tahoma", "Harnvel Tahoma", 400},
    {"tahoma-bold", "Harnvel Tahoma Bold", 400},
    {"hangul", "Harnvel Hangul", 400},
    {"hangul-bold", "Harnvel Hangul", 700},
};

// A hidden "0" in each face, laid out at the first style: the browser asks for every face then,
// as a preload would (which a page opened from the file system cannot make). A "0" falls back
// to the system's Latin face while it waits, which costs nothing, unlike the Hangul.
void PutFontPrimer()
{
    Put("<div class=\"font-primer\" aria-hidden=\"true\">");
    for (const WebFace& face : WebFaces)
        Put("<span class=\"primer-" + std::string(face.name) + "\">0</span>");
    Put("</div>\n");
}

// What a search engine or a link preview says about the page.
constexpr std::u16string_view Description =
    u"장비와 스킬 수치로 1회 공격의 최소·최대·평균 데미지와 극대화를 더한 기대 데미지를 계산합니다.";

// The column's page colours, light and dark (column.css has them as --page): the browser's own
// bars take them, and the installed app, which opens as the dark column does.
const std::string LightPage = "#ffffff";
const std::string DarkPage = "#121212";

void PutPage()
{
    const std::string caption = Markup(layout::Window.caption);
    // The controls stay hidden until the faces have come ("loading"): laid out in the system's
    // fallback faces meanwhile, the Hangul would cost a font lookup slower than the wait. The
    // style sheet is written into the page by the build (@STYLE@, allowed by its hash), so that
    // the faces are asked for without waiting for a file of its own. The page's script comes
    // before the core's, much larger one, and compiles the core once that has run.
    Put("<!DOCTYPE html>\n<html lang=\"ko\" class=\"loading\">\n<head>\n<meta charset=\"utf-8\">\n"
        // Only the page's own files, and the compiling of its WebAssembly.
        "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
        "script-src 'self' 'wasm-unsafe-eval'; style-src '@STYLE_HASH@'; img-src 'self'; font-src 'self'; "
        "connect-src 'self'; manifest-src 'self'; worker-src 'self'; base-uri 'none'; form-action 'none'\">\n"
        // The column reaches under a phone's rounded corners and notch, and keeps its text
        // within the safe areas itself; an on-screen keyboard shortens the page, so that the
        // bar at its bottom stays above the keyboard.
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1, viewport-fit=cover, "
        "interactive-widget=resizes-content\">\n"
        "<meta name=\"description\" content=\"" + Markup(Description) + "\">\n"
        "<meta name=\"theme-color\" content=\"" + LightPage + "\" media=\"(prefers-color-scheme: light)\">\n"
        "<meta name=\"theme-color\" content=\"" + DarkPage + "\" media=\"(prefers-color-scheme: dark)\">\n"
        "<title>" + caption + "</title>\n"
        "<link rel=\"icon\" href=\"icon-192.png\" type=\"image/png\">\n"
        "<style>@STYLE@</style>\n"
        "<script src=\"harnvel.js\" defer></script>\n"
        "<script src=\"harnvel-core.js\" defer></script>\n"
        "</head>\n<body>\n<main>\n<h1 class=\"caption\">" + caption + "</h1>\n");
    PutFontPrimer();
    // What became of a link the page was opened with, where a phone shows it without scrolling.
    Put("<p id=\"link-status\" class=\"link-status\" role=\"status\" aria-live=\"polite\" hidden></p>\n"
        "<div id=\"form\" data-column=\"" + ColumnMedia() + "\">\n");
    PutForm();
    Put("</div>\n");
    web::PutPlannerSection();
    PutDialog("error", true);
    PutDialog("message", false);
    Put("</main>\n</body>\n</html>\n");
}

// Bold text takes Tahoma's bold face from a family of its own, which the browser thickens, and
// its Hangul from the Hangul cut's bold face.
void PutFont(const layout::Font& font)
{
    if (font.bold)
        Put("font-family:\"Harnvel Tahoma Bold\",\"Harnvel Hangul\",sans-serif;");
    Put("font-size:" + Px(-font.height) + ";font-weight:" + (font.bold ? "700" : "400") + ";color:" +
        Css(font.color) + ";");
}

void PutStyles()
{
    for (const WebFace& face : WebFaces)
        Put(".primer-" + std::string(face.name) + "{font-family:\"" + std::string(face.family) +
            "\";font-weight:" + std::to_string(face.weight) + "}\n");
    Put("#form{--window-height:" + Px(layout::Window.clientHeight) + ";width:" + Px(layout::Window.clientWidth) +
        ";height:" + Px(layout::Window.clientHeight) +
        ";background:" + Css(layout::Window.color) + ";font-size:" + Px(-layout::Window.font.height) + "}\n");
    for (const Control& control : layout::Controls) {
        Put("#" + Name(control.name) + "{left:" + Px(control.left) + ";top:" + Px(control.top) + ";");
        if (control.kind != Kind::Label || !control.autoSize)
            Put("width:" + Px(control.width) + ";height:" + Px(control.height) + ";");
        if (control.kind != Kind::Picture)
            PutFont(control.font);
        if (control.kind == Kind::Field || control.kind == Kind::Button)
            Put("background:" + Css(control.color) + ";");
        if (control.kind == Kind::Label)
            Put(std::string("text-align:") +
                (control.alignment == layout::Alignment::Center ? "center" : "left") + ";");
        Put("}\n");
    }
}

// The installed app is named by the window's caption, and shortly by the dialogs' title; it opens
// in the dark column's colours.
void PutManifest()
{
    const auto asciiLower = [](std::u16string_view text) {
        std::u16string lower(text);
        for (char16_t& c : lower)
            if (c >= u'A' && c <= u'Z')
                c = static_cast<char16_t>(c - u'A' + u'a');
        return lower;
    };
    const std::string& colour = DarkPage;
    Put("{\n  \"name\": \"" + Json(layout::Window.caption) + "\",\n  \"short_name\": \"" +
        Json(rules::ApplicationTitle(web::ProgramFile, u'/', asciiLower)) + "\",\n"
        "  \"lang\": \"ko\",\n  \"start_url\": \"harnvel.html\",\n  \"scope\": \"./\",\n"
        "  \"display\": \"standalone\",\n  \"background_color\": \"" + colour + "\",\n"
        "  \"theme_color\": \"" + colour + "\",\n  \"icons\": [\n"
        "    {\"src\": \"icon-192.png\", \"sizes\": \"192x192\", \"type\": \"image/png\"},\n"
        "    {\"src\": \"icon-512.png\", \"sizes\": \"512x512\", \"type\": \"image/png\"},\n"
        "    {\"src\": \"icon-maskable-512.png\", \"sizes\": \"512x512\", \"type\": \"image/png\", "
        "\"purpose\": \"maskable\"}\n  ]\n}\n");
}

// The column's style sheet (column.css, which the build puts between these two) is in force only
// where the column shows. The page's colours come first.
void PutColumnStylesStart()
{
    Put("@media " + ColumnMedia() + " {\n:root{--page:" + LightPage +
        "}\n@media (prefers-color-scheme: dark){:root{--page:" + DarkPage + "}}\n");
}

void PutColumnStylesEnd()
{
    Put("}\n");
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string_view what = argc > 1 ? argv[1] : "";
    if (!ColumnFollowsTabOrder()) {
        std::fputs("make_page: the column's fields are not in the window's tab order\n", stderr);
        return 1;
    }
    if (what == "html")
        PutPage();
    else if (what == "column-start")
        PutColumnStylesStart();
    else if (what == "column-end")
        PutColumnStylesEnd();
    else if (what == "css")
        PutStyles();
    else if (what == "manifest")
        PutManifest();
    else {
        std::fputs("usage: make_page html|css|manifest|column-start|column-end\n", stderr);
        return 2;
    }
    return 0;
}
