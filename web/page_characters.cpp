// Prints, as UTF-8, every character the page draws in the window's faces: the captions of the
// layout's labels and buttons (the planner's rows among them), the starting texts of its fields,
// and the calculation's one Korean message, which the plain dialog shows, and the planner's texts
// and its mark for a figure it cannot give, the items' texts, their states and the arrow of a swap.
// The page's cut faces hold these.
#include "calc/calculate_damage.hpp"
#include "layout/layout_table.hpp"
#include "planner/item_texts.hpp"
#include "planner/items.hpp"
#include "planner/percent_text.hpp"
#include "planner/planner_texts.hpp"
#include "planner/swaps.hpp"
#include "res/fonts/character_set.hpp"

int main()
{
    fonts::CharacterSet characters;
    for (const layout::Control& control : layout::Controls)
        fonts::Collect(characters, control.caption);
    fonts::Collect(characters, calc::CritChanceMessage);
    for (const planner::PlannerText& text : planner::PlannerTexts)
        fonts::Collect(characters, text.text);
    fonts::Collect(characters, planner::NoFigure);
    for (const planner::PlannerText& text : planner::ItemTexts)
        fonts::Collect(characters, text.text);
    for (const std::u16string_view state : planner::ItemStateTexts)
        fonts::Collect(characters, state);
    fonts::Collect(characters, planner::SwapArrow);
    fonts::Print(characters);
    return 0;
}
