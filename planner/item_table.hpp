#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "calc/format_settings.hpp"
#include "planner/items.hpp"

namespace planner {

// The list as a table a spreadsheet takes: a header row of the columns' captions, then each item
// in the list's order; cells separated by TAB, rows by CRLF, none after the last.
std::u16string ItemTable(const ItemList& items);

// The list a pasted table holds, or the message naming its first fault by row and column; a
// table that breaks any rule is refused whole. A leading U+FEFF is dropped; rows end at LF or
// CRLF, cells at TAB; nothing is quoted or trimmed. A first row whose first cell is "이름" is
// the header and must be exactly the one ItemTable writes.
std::variant<ItemList, std::u16string> ReadItemTable(std::u16string_view table, const calc::TFormatSettings& settings);

}  // namespace planner
