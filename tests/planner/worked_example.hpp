#pragma once

#include "planner/build_texts.hpp"

// The worked example's twelve texts, edt1 to edt12: weapon 45 ~ 52, main stat 2000, extra
// damage 10 ~ 20, skill 250 %, skill and element bonuses 15 and 20 %, critical chance 30 % with
// a bonus of 150 %, elite and race bonuses 10 and 5 %. Its expected figure is 7337.917125.
inline planner::BuildTexts WorkedExample()
{
    return {u"45", u"52", u"2000", u"10", u"20", u"250", u"15", u"20", u"30", u"150", u"10", u"5"};
}

// The texts with one field's text replaced.
inline planner::BuildTexts With(planner::BuildTexts texts, calc::Field field, std::u16string text)
{
    texts[planner::InputIndex(field)] = std::move(text);
    return texts;
}
