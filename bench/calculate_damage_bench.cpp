// One whole CalculateDamage run over the worked example's texts.
#include <benchmark/benchmark.h>

#include "calc/calculate_damage.hpp"

namespace {

void WorkedExample(benchmark::State& state)
{
    calc::MemoryFieldTexts texts;
    const std::pair<calc::Field, const char16_t*> inputs[] = {
        {calc::Field::edt1, u"45"},  {calc::Field::edt2, u"52"},   {calc::Field::edt3, u"2000"},
        {calc::Field::edt4, u"10"},  {calc::Field::edt5, u"20"},   {calc::Field::edt6, u"250"},
        {calc::Field::edt7, u"15"},  {calc::Field::edt8, u"20"},   {calc::Field::edt9, u"30"},
        {calc::Field::edt10, u"150"}, {calc::Field::edt11, u"10"}, {calc::Field::edt12, u"5"},
    };
    for (const auto& [field, text] : inputs)
        texts.SetText(field, text);
    // The sink ignores its message, so a failed critical-hit stage shows up here only through the
    // text left in lbl29.
    const calc::MessageSink sink = [](std::u16string_view) {};
    for (auto _ : state) {
        // The chance of 30 lies within 0..100, so no run rewrites an input and each iteration does
        // the same work.
        calc::CalculateDamage(texts, sink);
        benchmark::ClobberMemory();
    }
    // Checked after the loop, outside the timing. The average 5060.6325 times 1.45 is 7337.917,
    // shown cut to 7337.
    if (texts.Text(calc::Field::lbl29) != u"7337")
        state.SkipWithError("wrong result");
}

BENCHMARK(WorkedExample)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace
