#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "calc/field_texts.hpp"

namespace planner {

// The twelve input texts of one build, edt1 to edt12 in the field's own numbering.
inline constexpr std::size_t InputCount = 12;
using BuildTexts = std::array<std::u16string, InputCount>;

// The field of a build's i-th text (0 for edt1).
constexpr calc::Field InputField(std::size_t index)
{
    return static_cast<calc::Field>(index);
}

constexpr std::size_t InputIndex(calc::Field field)
{
    return static_cast<std::size_t>(field);
}

// The four results, in the order lbl17, lbl18, lbl21, lbl29.
inline constexpr std::size_t ResultCount = 4;
inline constexpr std::array<calc::Field, ResultCount> Results = {
    calc::Field::lbl17, calc::Field::lbl18, calc::Field::lbl21, calc::Field::lbl29};
inline constexpr std::size_t Expected = 3;  // lbl29, the expected per-attack figure

// A build as the window starts: every text "0".
inline BuildTexts StartTexts()
{
    BuildTexts texts;
    texts.fill(u"0");
    return texts;
}

}  // namespace planner
