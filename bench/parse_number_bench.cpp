// ParseNumber against glibc's strtold on typical field texts.
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include "calc/parse_number.hpp"

namespace {

// DenseRange(0, 4) below must cover exactly these five indices.
const char* const Texts[] = {"45", "2000", "12.5", "99999", "1e3"};

void ParseNumberOfText(benchmark::State& state)
{
    const std::string narrow = Texts[state.range(0)];
    // Widening char by char is right only because the texts are plain ASCII. It stays outside the
    // loop, so only the parsing is timed.
    const std::u16string text(narrow.begin(), narrow.end());
    const calc::TFormatSettings settings;
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::ParseNumber(text, settings));
    // Names the row by its text, where the report would otherwise give only the index.
    state.SetLabel(narrow);
}

void StrtoldOfText(benchmark::State& state)
{
    const std::string text = Texts[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(std::strtold(text.c_str(), nullptr));
    state.SetLabel(text);
}

BENCHMARK(ParseNumberOfText)->DenseRange(0, 4);
BENCHMARK(StrtoldOfText)->DenseRange(0, 4);

}  // namespace
