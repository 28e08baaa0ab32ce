#pragma once

#include <array>
#include <string_view>

namespace layout {

// One row of the one-column layout that narrow and touch screens get: a quantity's caption,
// its field or the two fields of a range with the "~" between them, its unit and hint, and the
// note under it. Each part names a control of the window's table; an empty name is a part the
// row lacks. The texts are the window's own.
struct ColumnRow {
    std::string_view caption;
    std::string_view field;
    std::string_view rangeSeparator;
    std::string_view rangeEnd;
    std::string_view unit;
    std::string_view hint;
    std::string_view note;
};

// A result and the label that captions it.
struct ColumnResult {
    std::string_view caption;
    std::string_view result;
};

// The rows follow the window's tab order; the results are those the window shows, with the
// notes the window gives them, which follow the last row.
extern const std::array<ColumnRow, 10> ColumnRows;
extern const std::array<ColumnResult, 4> ColumnResults;
extern const std::array<std::string_view, 2> ColumnResultNotes;

}  // namespace layout
