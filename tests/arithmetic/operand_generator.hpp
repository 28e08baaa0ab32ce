#pragma once

// Random operands for the differential tests, weighted toward the cases where rounding
// is hard to get right: ties, carries out of the significand, cancellation, operands of
// near exponents, subnormal results and overflow. Deterministic for a given seed on
// every platform, so a failure printed with its seed can be replayed anywhere: every
// two draws never share an expression whose order C++ leaves open.

#include <cstdint>
#include <random>
#include <utility>

#include "calc/extended.hpp"
#include "tests/arithmetic/operation.hpp"

class OperandGenerator {
public:
    explicit OperandGenerator(uint64_t seed) : random_(seed) {}

    // For ToDouble only the first operand is used.
    std::pair<calc::Extended, calc::Extended> Next(Operation operation);

private:
    uint64_t Below(uint64_t bound) { return random_() % bound; }
    int32_t Between(int32_t low, int32_t high);
    bool Chance(unsigned percent) { return Below(100) < percent; }

    uint64_t Significand();
    calc::Extended Value(bool sign, int32_t exponent, uint64_t significand);
    calc::Extended Value(int32_t exponent)
    {
        const bool sign = Chance(50);
        return Value(sign, exponent, Significand());
    }
    calc::Extended Special();
    uint64_t OddOfWidth(unsigned width);
    calc::Extended Scaled(uint64_t magnitude, int32_t power);
    std::pair<calc::Extended, calc::Extended> ExactTie(bool divide);
    std::pair<calc::Extended, calc::Extended> Sum(bool subtract);
    std::pair<calc::Extended, calc::Extended> Product(bool divide);
    calc::Extended ForDouble();

    std::mt19937_64 random_;
};
