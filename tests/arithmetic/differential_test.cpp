// Compares the extended type bit for bit, flags included, with independent references
// over many random operand pairs. HARNVEL_ARITHMETIC_PAIRS sets the number of pairs per
// operation and HARNVEL_ARITHMETIC_SEED the seed, to replay a reported failure.

#include <bit>
#include <cmath>
#include <compare>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "tests/arithmetic/mpfr_reference.hpp"
#include "tests/arithmetic/operand_generator.hpp"
#include "tests/arithmetic/operation.hpp"
#if HARNVEL_HAVE_X87
#include "tests/arithmetic/x87_reference.hpp"
#endif

namespace {

// An unset or empty variable gives the fallback, while text that strtoull cannot parse gives 0.
// Base 0 lets the prefix choose the notation: "0x10" is 16 and "010" is 8, so a decimal seed must
// be given without leading zeros.
uint64_t FromEnvironment(const char* name, uint64_t fallback)
{
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 0) : fallback;
}

constexpr uint64_t kDefaultSeed = 0x4861726E76656C;

using Reference = std::function<Outcome(Operation, calc::Extended, calc::Extended)>;

// The rounding reaches only RunExtended. The reference receives just the operation and operands,
// so a caller testing a directed rounding must also build that same rounding into the reference,
// or the two sides compute different things.
void CompareWith(const char* referenceName, const Reference& reference, Operation operation,
                 calc::Rounding rounding = calc::Rounding::NearestEven)
{
    const uint64_t pairs = FromEnvironment("HARNVEL_ARITHMETIC_PAIRS", 1000000);
    const uint64_t seed = FromEnvironment("HARNVEL_ARITHMETIC_SEED", kDefaultSeed);
    // Each operation draws its own stream, so one can be replayed alone.
    OperandGenerator generator(seed + static_cast<uint64_t>(operation));
    int mismatches = 0;
    // Five mismatches end the run, so a broken operation does not flood the log. Pairs count from
    // 0 and come from one sequential stream, so replaying a failure at pair 41 needs the pair
    // count set to at least 42.
    for (uint64_t index = 0; index < pairs && mismatches < 5; ++index) {
        const auto [a, b] = generator.Next(operation);
        const Outcome expected = reference(operation, a, b);
        const Outcome actual = RunExtended(operation, a, b, rounding);
        if (actual == expected) continue;
        ++mismatches;
        // The seed printed is the one before the operation's number was added. Setting the
        // variable to it repeats the same stream, since the addition is made again. ADD_FAILURE
        // does not leave the function, so later pairs are still compared.
        ADD_FAILURE() << NameOf(operation) << " " << NameOf(rounding) << " differs from " << referenceName
                      << " (HARNVEL_ARITHMETIC_SEED=" << seed << ", pair " << index << ")\n"
                      << "  a = " << BitsOf(a) << "\n  b = " << BitsOf(b)
                      << "\n  expected " << expected << "\n  actual   " << actual;
    }
}

// The parameter is the operation alone; these tests leave CompareWith's rounding at its default,
// NearestEven.
class Differential : public testing::TestWithParam<Operation> {};

TEST_P(Differential, MatchesMpfr)
{
    // One reference object serves all pairs of a test; the lambda holds it by reference, which is
    // valid because CompareWith finishes before the object goes out of scope.
    MpfrReference mpfr;
    CompareWith("MPFR", [&](Operation op, calc::Extended a, calc::Extended b) {
        return mpfr.Run(op, a, b);
    }, GetParam());
}

#if HARNVEL_HAVE_X87
TEST_P(Differential, MatchesX87)
{
    CompareWith("x87", [](Operation op, calc::Extended a, calc::Extended b) {
        return RunX87(op, a, b);
    }, GetParam());
}

// Loading a double or an integer into the x87 unit is exact, as FromDouble and
// FromInt64 must be.
TEST(X87Conversions, FromDoubleAndFromInt64MatchTheHardware)
{
    const uint64_t seed = FromEnvironment("HARNVEL_ARITHMETIC_SEED", kDefaultSeed);
    std::mt19937_64 random(seed);
    const uint64_t pairs = FromEnvironment("HARNVEL_ARITHMETIC_PAIRS", 1000000);
    // The loop ends after the first index with a failure, unlike CompareWith, which gathers up to
    // five.
    for (uint64_t index = 0; index < pairs && !HasFailure(); ++index) {
        const uint64_t bits = random();
        const double number = std::bit_cast<double>(bits);
        // Random bits can form a NaN; such a pattern skips the double check, but its bits still
        // feed the integer check below.
        if (!std::isnan(number)) {
            // The volatile variable makes the compiler really store and reload the value instead
            // of carrying it through as a known result.
            volatile long double loaded = number;
            EXPECT_EQ(BitsOf(calc::Extended::FromDouble(number)), BitsOf(FromLongDouble(loaded)))
                << "double 0x" << std::hex << bits << " (HARNVEL_ARITHMETIC_SEED=" << std::dec
                << seed << ")";
        }
        // Integers of every width, not only the 64-bit ones uniform bits give.
        const auto integer = static_cast<int64_t>(bits >> (random() % 64));
        // The low bit of the draw picks the sign. Negation cannot overflow: a shift of 0 yields
        // INT64_MIN only from an even draw, which is not negated, and any larger shift leaves a
        // value that is zero or positive.
        const int64_t signedInteger = (bits & 1) != 0 ? -integer : integer;
        volatile long double converted = static_cast<long double>(signedInteger);
        EXPECT_EQ(BitsOf(calc::Extended::FromInt64(signedInteger)), BitsOf(FromLongDouble(converted)))
            << "int64 " << signedInteger << " (HARNVEL_ARITHMETIC_SEED=" << seed << ")";
    }
}

// Operands drawn as for addition: near exponents and near-equal magnitudes of both signs.
TEST(X87Comparison, OrderingMatchesTheHardware)
{
    const uint64_t seed = FromEnvironment("HARNVEL_ARITHMETIC_SEED", kDefaultSeed);
    OperandGenerator generator(seed);
    const uint64_t pairs = FromEnvironment("HARNVEL_ARITHMETIC_PAIRS", 1000000);
    for (uint64_t index = 0; index < pairs && !HasFailure(); ++index) {
        // The generator is seeded here without adding an operation number, so its stream differs
        // from CompareWith's whenever that number is not zero.
        const auto [a, b] = generator.Next(Operation::Subtract);
        const long double x = ToLongDouble(a);
        const long double y = ToLongDouble(b);
        // When an operand is a NaN all three comparisons are false and the chain ends at
        // unordered. Zeros of opposite sign compare equal, so they expect equivalent.
        const std::partial_ordering expected = x < y    ? std::partial_ordering::less
                                               : x > y  ? std::partial_ordering::greater
                                               : x == y ? std::partial_ordering::equivalent
                                                        : std::partial_ordering::unordered;
        EXPECT_EQ(a <=> b, expected) << BitsOf(a) << " vs " << BitsOf(b)
                                     << " (HARNVEL_ARITHMETIC_SEED=" << seed << ", pair " << index
                                     << ")";
        // Equality is checked apart from the ordering because a type can define the two operators
        // separately; for a NaN operand the expected answer is false.
        EXPECT_EQ(a == b, x == y) << BitsOf(a) << " vs " << BitsOf(b);
    }
}
#endif

// The directed roundings, over the same operands as the nearest one.
class DirectedDifferential : public testing::TestWithParam<std::tuple<Operation, calc::Rounding>> {};

// The rounding is used twice, captured for the reference and passed on for the type under test;
// both must come from the same parameter.
TEST_P(DirectedDifferential, MatchesMpfr)
{
    const Operation operation = std::get<0>(GetParam());
    const calc::Rounding rounding = std::get<1>(GetParam());
    MpfrReference mpfr;
    CompareWith("MPFR", [&](Operation op, calc::Extended a, calc::Extended b) {
        return mpfr.Run(op, a, b, rounding);
    }, operation, rounding);
}

#if HARNVEL_HAVE_X87
TEST_P(DirectedDifferential, MatchesX87)
{
    const Operation operation = std::get<0>(GetParam());
    const calc::Rounding rounding = std::get<1>(GetParam());
    CompareWith("x87", [&](Operation op, calc::Extended a, calc::Extended b) {
        return RunX87(op, a, b, rounding);
    }, operation, rounding);
}
#endif

// Combine crosses five operations with two roundings, giving ten cases for each test of the suite.
// A new operation is not picked up by itself and has to be added to this list and to the
// nearest-rounding list below.
INSTANTIATE_TEST_SUITE_P(Operations, DirectedDifferential,
                         testing::Combine(testing::Values(Operation::Add, Operation::Subtract,
                                                          Operation::Multiply, Operation::Divide,
                                                          Operation::ToDouble),
                                          testing::Values(calc::Rounding::Upward,
                                                          calc::Rounding::Downward)),
                         [](const testing::TestParamInfo<std::tuple<Operation, calc::Rounding>>& param) {
                             // GoogleTest wants parameter names that are unique and made of
                             // letters, digits and underscores, so what NameOf returns must keep
                             // to those; the underscore joins the two parts.
                             return NameOf(std::get<0>(param.param)) + "_" + NameOf(std::get<1>(param.param));
                         });

INSTANTIATE_TEST_SUITE_P(Operations, Differential,
                         testing::Values(Operation::Add, Operation::Subtract, Operation::Multiply,
                                         Operation::Divide, Operation::ToDouble),
                         [](const testing::TestParamInfo<Operation>& param) {
                             return NameOf(param.param);
                         });

}  // namespace
