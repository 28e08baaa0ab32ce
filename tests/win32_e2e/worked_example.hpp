#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace e2e {

class Calculator;

struct Entry {
    std::string_view control;
    std::wstring_view text;
};

// The worked example's figures in tab order, as a user types them: weapon 45 to 52, extra
// damage 10 to 20, main stat 2000, skill 250 %, critical chance 30 % and bonus 150 %, skill
// bonus 15 %, element bonus 20 %, elite bonus 10 %, race bonus 5 %.
inline constexpr std::array<Entry, 12> WorkedExample{{
    {"edt1", L"45"}, {"edt2", L"52"}, {"edt4", L"10"}, {"edt5", L"20"}, {"edt3", L"2000"}, {"edt6", L"250"},
    {"edt9", L"30"}, {"edt10", L"150"}, {"edt7", L"15"}, {"edt8", L"20"}, {"edt11", L"10"}, {"edt12", L"5"},
}};

// Its four results.
inline constexpr std::array<Entry, 4> WorkedExampleResults{{
    {"lbl17", L"4383"}, {"lbl18", L"5738"}, {"lbl21", L"5060"}, {"lbl29", L"7337"},
}};

// The worked example with one field's text changed.
std::vector<Entry> WorkedExampleWith(std::string_view field, std::wstring_view text);

void EnterAll(const Calculator& calculator, const std::vector<Entry>& entries);

}  // namespace e2e
