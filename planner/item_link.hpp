#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "calc/format_settings.hpp"
#include "planner/build_texts.hpp"
#include "planner/items.hpp"

namespace planner {

// Both builds and the list in a link's fragment, "v=2&a=…&b=…&i=…": "a" and "b" as a "v=1" link
// carries them, "i" last, the list's rows, each item's cells percent-encoded as UTF-8 and joined
// by ",", the rows joined by ";".
inline constexpr std::size_t LongestItemsFragment = 16000;

std::u16string ItemsPart(const ItemList& items);
std::u16string ItemsLinkFragment(const BuildTexts& a, const BuildTexts& b, const ItemList& items);

// Whether a fragment is of this version, whatever else it holds: the rules above read it.
bool IsItemsLinkFragment(std::u16string_view fragment);

struct LinkedItems {
    BuildTexts a;
    BuildTexts b;
    ItemList items;
};

// Reads a "v=2" fragment without its "#"; refused whole, with the message that says why, when it
// is longer than LongestItemsFragment, breaks a rule of a "v=1" link or a rule of a table.
std::variant<LinkedItems, std::u16string> ReadItemsLinkFragment(std::u16string_view fragment,
                                                                 const calc::TFormatSettings& settings);

// The fragment to share: "v=2" when it fits, otherwise the "v=1" link of the builds alone, and
// then the list goes by a table.
struct SharedFragment {
    std::u16string fragment;
    bool carriesItems;
};
SharedFragment ShareFragment(const BuildTexts& a, const BuildTexts& b, const ItemList& items);

}  // namespace planner
