// FormatNumber of whole numbers, as the calculation passes them, against snprintf("%.15Lg").
#include <cstdint>
#include <cstdio>

#include <benchmark/benchmark.h>

#include "calc/format_number.hpp"

namespace {

// DenseRange(0, 6) below indexes these seven values, so a change in their number must change both
// ranges.
const int64_t Values[] = {0, 7, 4383, 123456, 1999958000239, 2001937958660237, INT64_MAX};

void FormatNumberOfWhole(benchmark::State& state)
{
    const calc::Extended value = calc::Extended::FromInt64(Values[state.range(0)]);
    const calc::TFormatSettings settings;
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::FormatNumber(value, settings));
}

void SnprintfOfWhole(benchmark::State& state)
{
    const auto value = static_cast<long double>(Values[state.range(0)]);
    char text[64];
    for (auto _ : state) {
        // With 15 significant digits the 16-digit 2001937958660237 prints as 2.00193795866024e+15,
        // while the shorter 1999958000239 keeps all its digits.
        benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.15Lg", value));
        // DoNotOptimize takes only the returned length; this makes the writes to memory count as
        // well.
        benchmark::ClobberMemory();
    }
}

BENCHMARK(FormatNumberOfWhole)->DenseRange(0, 6);
BENCHMARK(SnprintfOfWhole)->DenseRange(0, 6);

}  // namespace
