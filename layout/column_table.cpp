/*
 * Lists, as constant tables, which window controls make up the one-column layout; the names must
 * match the layout table's exactly.
 */
#include "layout/column_table.hpp"

namespace layout {

// Entries follow ColumnRow's members by position, so a part missing in the middle needs its "" to
// keep later names in place.
const std::array<ColumnRow, 10> ColumnRows{{
    {"lbl1", "edt1", "lbl2", "edt2", "", "", "lbl4"},
    {"lbl6", "edt4", "lbl7", "edt5", "", "", "lbl8"},
    {"lbl3", "edt3", "", "", "", "", "lbl5"},
    {"lbl9", "edt6", "", "", "lbl10", "", ""},
    {"lbl22", "edt9", "", "", "lbl23", "lbl31", "lbl13"},
    {"lbl24", "edt10", "", "", "lbl25", "", "lbl16"},
    {"lbl11", "edt7", "", "", "lbl12", "", ""},
    {"lbl14", "edt8", "", "", "lbl15", "", ""},
    {"lbl32", "edt11", "", "", "lbl33", "", ""},
    {"lbl34", "edt12", "", "", "lbl35", "", ""},
}};

const std::array<ColumnResult, 4> ColumnResults{{
    {"lbl26", "lbl17"},
    {"lbl27", "lbl18"},
    {"lbl20", "lbl21"},
    {"lbl28", "lbl29"},
}};

const std::array<std::string_view, 2> ColumnResultNotes{"lbl36", "lbl30"};

}  // namespace layout
