// The extended type's four operations and the conversion to double, one call at a time over
// operands of the calculation's magnitudes: rounded to nearest as the calculation does, and
// upward as a bound is.
#include <array>
#include <cstddef>
#include <random>

#include <benchmark/benchmark.h>

#include "calc/extended.hpp"

namespace {

constexpr std::size_t kOperands = 1024;

// Whole numbers and hundredths from 0.01 to about 10^6, as the fields and figures give them.
const std::array<calc::Extended, kOperands>& Operands()
{
    static const std::array<calc::Extended, kOperands> operands = [] {
        std::array<calc::Extended, kOperands> values;
        std::mt19937_64 random(7);
        for (calc::Extended& value : values) {
            calc::ArithmeticFlags flags;
            const auto cents = static_cast<int64_t>(random() % 100000000) + 1;
            value = calc::Divide(calc::Extended::FromInt64(cents), calc::Extended::FromInt64(100), flags);
        }
        return values;
    }();
    return operands;
}

template <calc::Extended (*Operation)(calc::Extended, calc::Extended, calc::ArithmeticFlags&)>
void Binary(benchmark::State& state)
{
    const auto& operands = Operands();
    std::size_t i = 0;
    for (auto _ : state) {
        calc::ArithmeticFlags flags;
        benchmark::DoNotOptimize(Operation(operands[i], operands[(i + 1) % kOperands], flags));
        i = (i + 1) % kOperands;
    }
}

template <double (*Conversion)(calc::Extended, calc::ArithmeticFlags&)>
void Narrowing(benchmark::State& state)
{
    const auto& operands = Operands();
    std::size_t i = 0;
    for (auto _ : state) {
        calc::ArithmeticFlags flags;
        benchmark::DoNotOptimize(Conversion(operands[i], flags));
        i = (i + 1) % kOperands;
    }
}

using calc::Rounding;
BENCHMARK(Binary<calc::Add<>>)->Name("Add/Nearest");
BENCHMARK(Binary<calc::Add<Rounding::Upward>>)->Name("Add/Upward");
BENCHMARK(Binary<calc::Multiply<>>)->Name("Multiply/Nearest");
BENCHMARK(Binary<calc::Multiply<Rounding::Upward>>)->Name("Multiply/Upward");
BENCHMARK(Binary<calc::Divide<>>)->Name("Divide/Nearest");
BENCHMARK(Binary<calc::Divide<Rounding::Upward>>)->Name("Divide/Upward");
BENCHMARK(Narrowing<calc::ToDouble<>>)->Name("ToDouble/Nearest");
BENCHMARK(Narrowing<calc::ToDouble<Rounding::Upward>>)->Name("ToDouble/Upward");

}  // namespace
