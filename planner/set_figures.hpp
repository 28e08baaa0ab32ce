#pragma once

#include <array>
#include <string>

#include "planner/build_texts.hpp"
#include "planner/outcome.hpp"

namespace planner {

// The four results of a set as the planner shows them: NoFigure for all four where the base
// stage failed (or the set was not weighed), and for lbl29 alone where the guarded stage failed.
std::array<std::u16string, ResultCount> ShownResults(const Outcome& outcome);

// The rise of a set's expected figure against A's, written as the worth table writes a rise;
// NoFigure where either was not written.
std::u16string RiseAgainst(const Outcome& set, const Outcome& a, char16_t separator);

}  // namespace planner
