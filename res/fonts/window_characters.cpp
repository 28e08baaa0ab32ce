// Prints, as UTF-8, every character the window draws from the layout: the captions of its
// labels and buttons and the starting texts of its fields. The Hangul font made at build
// time holds these characters and no others.
#include "layout/layout_table.hpp"
#include "res/fonts/character_set.hpp"

int main()
{
    fonts::CharacterSet characters;
    for (const layout::Control& control : layout::Controls)
        fonts::Collect(characters, control.caption);
    fonts::Print(characters);
    return 0;
}
