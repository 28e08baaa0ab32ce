#pragma once

#include <array>
#include <string>

#include "planner/build_texts.hpp"
#include "planner/outcome.hpp"

namespace planner {

// One result of B against A: B's figure's rise over A's, written as a worth rise is, and which
// build it favours in words, NoFigure and no words where either side wrote no figure or A's is
// not above zero; and B's shown whole number minus A's, NoFigure only where either side wrote
// no figure.
struct Difference {
    std::u16string text;
    std::u16string mark;
    int better = 0;  // 1 when B's figure is higher, -1 when A's is, 0 otherwise
    std::u16string whole;
};

// Build B, as Calculate gives it for B's texts, against the window's last calculation: B's four
// result texts (NoFigure for one not written), what its failure says (empty on success), the
// four differences and a one-line summary.
struct Comparison {
    std::array<std::u16string, ResultCount> b;
    std::u16string error;
    std::array<Difference, ResultCount> differences;
    std::u16string summary;
};

Comparison Compare(const Outcome& a, const Outcome& b, char16_t separator);

}  // namespace planner
