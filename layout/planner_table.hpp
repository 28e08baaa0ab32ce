#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace layout {

// What a control of the planner is; each front end draws a kind in its own way. Texts are named
// by their keys in the planner's texts. Buttons, links, fields and choices that follow one another
// share a line, and a field or a choice starts a new one, with its label before it.
enum class PlannerKind {
    KeyHint,   // fixed text about keys, which a touch screen leaves out
    Caption,   // fixed text
    Heading,   // a heading within a section, which names the list after it
    Status,    // a line the script writes, told to a screen reader as it changes
    Error,     // a line the script writes to say why something was refused
    Messages,  // where the script puts one line per message, each told
    Field,     // a text field with its label
    Button,
    Link,      // its text; the script sets where it leads
    Select,    // a choice with its label: the options given, or one per quantity
    Fields,    // a line per quantity: its caption, fields that mirror the window's, its unit
    Table,     // its columns; a row per quantity or per result, or those the script adds
    Chart,     // an empty picture the script draws, named by its text
    List,      // a list the script fills, named by the heading before it
    Note,      // a line the script writes or shows, not told as it changes
    TextArea,  // a text field of many lines with its label
    Progress,  // how far the script's work has come, with a line that says it in words
    Items,     // the player's items, each with its name, slot, state, the figures it gives, a
               // choice of another figure to give and a way to remove it; the script fills it
    Sets,      // ranked sets of items, each with its results, rise, swaps and a way to wear it
    Steps,     // numbered steps, each a swap with the expected figure and rise after it
};

// The rows of a table, a choice or a set of fields.
enum class PlannerRows {
    Fixed,       // a table's rows are the script's, a choice's options are given
    Quantities,  // one per quantity, in the order of the window's column
    Results,     // one per result the window shows
};

// What one part of a table's cell holds.
enum class CellKind {
    RowCaption,  // the row's caption, the window's own label
    BestMark,    // the word that marks the best row, written by the script
    Figure,      // a figure the script writes; none until it does
    Bar,         // a bar the script sizes to the row's figure
    Verdict,     // the word that says which build a difference favours
    Step,        // a field with the length limit and keys of the row's first field, its text its name
    RangeNote,   // its text, on the row of a range only
};

// An id with "{field}" stands for one per row of quantities, the row's first field in place of it
// (or each of its fields, for Fields); "{result}", one per row of results.
struct PlannerCell {
    CellKind kind;
    std::string_view id;
    std::string_view textKey;
    std::u16string_view text;  // a step's text at start
};

struct PlannerColumn {
    std::string_view titleKey;
    std::span<const PlannerCell> cells;
};

struct PlannerOption {
    std::string_view value;
    std::string_view textKey;
};

struct PlannerControl {
    PlannerKind kind;
    std::string_view id;
    std::string_view textKey;  // its text, label or name; for Fields, its fields' name with "{name}"
    int maxLength;             // a field's own; those that mirror the window's take the window's
    PlannerRows rows;
    std::span<const PlannerColumn> columns;
    std::span<const PlannerOption> options;
    bool hidden;               // until the script shows it
};

// Which of the planner's tables of texts a section's keys name.
enum class PlannerTextTable {
    Planner,  // the worth table's, build B's, the links' and the kept builds'
    Items,    // the player's items' and their sets'
};

// A section names its heading "{id}-heading" and its caption, which describes its tables,
// "{id}-caption".
struct PlannerSection {
    std::string_view id;
    std::string_view headingKey;
    std::string_view captionKey;  // empty: none
    std::span<const PlannerControl> controls;
    PlannerTextTable texts = PlannerTextTable::Planner;
};

// The planner: its heading, what stands above its sections, the sections, what follows them;
// the controls in tab order.
struct PlannerTable {
    std::string_view id;
    std::string_view headingKey;
    std::span<const PlannerControl> above;
    std::span<const PlannerSection> sections;
    std::span<const PlannerControl> below;
};

extern const PlannerTable Planner;

// One row of a table, a choice or a set of fields, by the window's controls: what it stands for
// (a quantity's first field, or a result) and the label that captions it; a quantity's row has
// the "~" and the second field of a range, and its unit, where the window's column has them.
struct PlannerRow {
    std::string_view name;
    std::string_view caption;
    std::string_view rangeSeparator;
    std::string_view rangeEnd;
    std::string_view unit;
};

std::vector<PlannerRow> RowsOf(PlannerRows rows);

// The pattern with the row's control name in place of "{field}" or "{result}".
std::string RowId(std::string_view pattern, std::string_view rowName);

}  // namespace layout
