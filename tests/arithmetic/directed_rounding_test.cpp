// The two directed roundings: exact cases at the edges where the direction decides the bits,
// and over many operands the order the three roundings must keep: the downward result, then
// the nearest one, then the upward one, the two directed ones equal or neighbours. Needs no
// reference library, so every build checks it; the differential tests check every bit.

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "calc/extended.hpp"
#include "tests/arithmetic/extended_bits.hpp"
#include "tests/arithmetic/operand_generator.hpp"
#include "tests/arithmetic/operation.hpp"

namespace {

using calc::Extended;
using calc::Rounding;

constexpr uint64_t kTop = uint64_t{1} << 63;
constexpr uint64_t kOnes = ~uint64_t{0};
const Extended kOne = X(0x3FFF, kTop);
const Extended kTwo = X(0x4000, kTop);
const Extended kThree = X(0x4000, 0xC000000000000000);
const Extended kHalf = X(0x3FFE, kTop);
// Exponent field 0x7FFE is the last finite one, since 0x7FFF holds the infinities and NaNs.
const Extended kMax = X(0x7FFE, kOnes);
const Extended kMinSubnormal = X(0x0000, 1);

struct Case {
    const char* what;
    Operation op;
    Rounding rounding;
    Extended a;
    Extended b;
    Bits expected;
    bool overflow = false;
};

// GoogleTest finds this by argument-dependent lookup and prints the text; without it a failing
// parameter shows as raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

class DirectedCases : public testing::TestWithParam<Case> {};

TEST_P(DirectedCases, GiveTheKnownBits)
{
    const Case& c = GetParam();
    const Outcome outcome = RunExtended(c.op, c.a, c.b, c.rounding);
    EXPECT_EQ(outcome.bits, c.expected) << c.what;
    EXPECT_EQ(outcome.overflow, c.overflow) << c.what;
    // Case has no members for these two flags, so a case that raises either of them cannot be
    // listed here.
    EXPECT_FALSE(outcome.invalid || outcome.divideByZero) << c.what;
}

const Rounding kUp = Rounding::Upward;
const Rounding kDown = Rounding::Downward;

// 1/3 has the significand 0xAAAAAAAAAAAAAAAA with two thirds of a unit left over: down drops it,
// up adds one to give ...AB, and for -1/3 the two swap because up means toward plus infinity.
// (2^32+1)^2 is 2^64 + 2^33 + 1, where one unit is 2, so the final 1 is half a unit. Overflow is
// flagged when the rounded result would need an exponent beyond the range: max * 2 down gives max
// with the flag, while max + half a unit down gives max without it.
INSTANTIATE_TEST_SUITE_P(
    Extended, DirectedCases,
    testing::Values(
        Case{"1/3 up", Operation::Divide, kUp, kOne, kThree, {0x3FFD, 0xAAAAAAAAAAAAAAAB}},
        Case{"1/3 down", Operation::Divide, kDown, kOne, kThree, {0x3FFD, 0xAAAAAAAAAAAAAAAA}},
        Case{"-1/3 up goes toward zero", Operation::Divide, kUp, calc::Negate(kOne), kThree,
             {0xBFFD, 0xAAAAAAAAAAAAAAAA}},
        Case{"-1/3 down goes away from zero", Operation::Divide, kDown, calc::Negate(kOne), kThree,
             {0xBFFD, 0xAAAAAAAAAAAAAAAB}},
        Case{"3/3 is exact either way", Operation::Divide, kUp, kThree, kThree, {0x3FFF, kTop}},
        Case{"(2^64-1) + 1/2 up carries out", Operation::Add, kUp, X(0x403E, kOnes), kHalf,
             {0x403F, kTop}},
        Case{"(2^64-1) + 1/2 down stays", Operation::Add, kDown, X(0x403E, kOnes), kHalf,
             {0x403E, kOnes}},
        Case{"(2^64-2) + 1/2 up leaves the even neighbour", Operation::Add, kUp, X(0x403E, kOnes - 1),
             kHalf, {0x403E, kOnes}},
        Case{"1 - 2^-100 down is the largest below 1", Operation::Subtract, kDown, kOne,
             X(0x3F9B, kTop), {0x3FFE, kOnes}},
        Case{"1 - 2^-100 up is 1", Operation::Subtract, kUp, kOne, X(0x3F9B, kTop), {0x3FFF, kTop}},
        Case{"(2^32+1)^2 up", Operation::Multiply, kUp, X(0x401F, 0x8000000080000000),
             X(0x401F, 0x8000000080000000), {0x403F, 0x8000000100000001}},
        Case{"(2^32+1)^2 down", Operation::Multiply, kDown, X(0x401F, 0x8000000080000000),
             X(0x401F, 0x8000000080000000), {0x403F, 0x8000000100000000}},
        Case{"1 - 1 up is +0", Operation::Subtract, kUp, kOne, kOne, {0x0000, 0}},
        Case{"1 - 1 down is -0", Operation::Subtract, kDown, kOne, kOne, {0x8000, 0}},
        Case{"-0 + 0 down is -0", Operation::Add, kDown, calc::Negate(Extended{}), Extended{},
             {0x8000, 0}},
        Case{"-0 + 0 up is +0", Operation::Add, kUp, calc::Negate(Extended{}), Extended{},
             {0x0000, 0}},
        Case{"half the smallest subnormal up", Operation::Multiply, kUp, kMinSubnormal, kHalf,
             {0x0000, 1}},
        Case{"half the smallest subnormal down", Operation::Multiply, kDown, kMinSubnormal, kHalf,
             {0x0000, 0}},
        Case{"minus half the smallest subnormal down", Operation::Multiply, kDown,
             calc::Negate(kMinSubnormal), kHalf, {0x8000, 1}},
        Case{"max * 2 up overflows to infinity", Operation::Multiply, kUp, kMax, kTwo,
             {0x7FFF, kTop}, true},
        Case{"max * 2 down overflows to max", Operation::Multiply, kDown, kMax, kTwo,
             {0x7FFE, kOnes}, true},
        Case{"-max * 2 up overflows to -max", Operation::Multiply, kUp, calc::Negate(kMax), kTwo,
             {0xFFFE, kOnes}, true},
        Case{"max + a little down stays max", Operation::Add, kDown, kMax, X(0x7FBE, kTop),
             {0x7FFE, kOnes}},
        Case{"max + a little up overflows", Operation::Add, kUp, kMax, X(0x7F00, kTop),
             {0x7FFF, kTop}, true}));

// A double keeps 53 of the 64 significand bits, so the low 11 are dropped and one unit of the
// double is 0x800 here. 1 + 2^-63 has only bit 0 set below the top, yet up must still move to the
// next double. From the largest double, 0xFFFFFFFFFFFFF800 with field 0x43FE, adding 1 is enough
// for up to overflow, while down stays unflagged even at all ones. 2^1024 down returns the largest
// double but is flagged, since its magnitude is already out of range.
INSTANTIATE_TEST_SUITE_P(
    ToDouble, DirectedCases,
    testing::Values(
        Case{"1 + 2^-63 up", Operation::ToDouble, kUp, X(0x3FFF, kTop | 1), {},
             {0, 0x3FF0000000000001}},
        Case{"1 + 2^-63 down", Operation::ToDouble, kDown, X(0x3FFF, kTop | 1), {},
             {0, 0x3FF0000000000000}},
        Case{"-(1 + 2^-63) up", Operation::ToDouble, kUp, X(0xBFFF, kTop | 1), {},
             {0, 0xBFF0000000000000}},
        Case{"-(1 + 2^-63) down", Operation::ToDouble, kDown, X(0xBFFF, kTop | 1), {},
             {0, 0xBFF0000000000001}},
        Case{"1 + 2^-53 (a tie) up", Operation::ToDouble, kUp, X(0x3FFF, kTop | 0x400), {},
             {0, 0x3FF0000000000001}},
        Case{"2 - 2^-64 up carries into the exponent", Operation::ToDouble, kUp,
             X(0x3FFF, kOnes), {}, {0, 0x4000000000000000}},
        Case{"2 - 2^-64 down", Operation::ToDouble, kDown, X(0x3FFF, kOnes), {},
             {0, 0x3FFFFFFFFFFFFFFF}},
        Case{"far below the double range, up", Operation::ToDouble, kUp, kMinSubnormal, {},
             {0, 0x0000000000000001}},
        Case{"far below the double range, down", Operation::ToDouble, kDown, kMinSubnormal, {},
             {0, 0x0000000000000000}},
        Case{"far below the double range, negative, down", Operation::ToDouble, kDown,
             calc::Negate(kMinSubnormal), {}, {0, 0x8000000000000001}},
        Case{"2^-1075 up", Operation::ToDouble, kUp, X(0x3BCC, kTop), {}, {0, 0x0000000000000001}},
        Case{"just above the largest double, down", Operation::ToDouble, kDown,
             X(0x43FE, 0xFFFFFFFFFFFFFFFF), {}, {0, 0x7FEFFFFFFFFFFFFF}},
        Case{"just above the largest double, up", Operation::ToDouble, kUp,
             X(0x43FE, 0xFFFFFFFFFFFFF801), {}, {0, 0x7FF0000000000000}, true},
        Case{"2^1024 down overflows to the largest", Operation::ToDouble, kDown, X(0x43FF, kTop), {},
             {0, 0x7FEFFFFFFFFFFFFF}, true},
        Case{"-2^1024 up overflows to minus the largest", Operation::ToDouble, kUp,
             X(0xC3FF, kTop), {}, {0, 0xFFEFFFFFFFFFFFFF}, true}));

// The neighbours of a positive value's magnitude, from infinity down to zero.
Extended LargerMagnitude(Extended value)
{
    const uint16_t field = value.BiasedExponent();
    const uint64_t significand = value.significand();
    // Adding one to the significand of infinity would make a NaN pattern.
    if (value.IsInfinity()) return value;
    // The leading bit is stored, so the carry resets the significand to kTop, not zero: {0x3FFF,
    // kOnes} is followed by {0x4000, kTop}.
    if (significand == kOnes) return X(static_cast<uint16_t>(field + 1), kTop);  // may reach infinity
    // Fields 0 and 1 share one scale, so the largest subnormal plus one unit is the smallest
    // normal. Left in field 0 it would have the same value but other bits, and the caller compares
    // bits.
    if (field == 0 && significand + 1 == kTop) return X(0x0001, kTop);
    return X(field, significand + 1);
}

Extended SmallerMagnitude(Extended value)
{
    const uint16_t field = value.BiasedExponent();
    const uint64_t significand = value.significand();
    if (value.IsInfinity()) return kMax;
    // The value must not be zero, or the subtraction would wrap; NextUp deals with both zeros
    // first.
    if (field == 0) return X(0x0000, significand - 1);
    if (significand != kTop) return X(field, significand - 1);
    // Below a power of two the exponent drops and the spacing halves: under 1 lies {0x3FFE,
    // kOnes}, which is 1 - 2^-64. Field 1 is the exception, as the subnormals beneath it keep its
    // spacing.
    return field == 1 ? X(0x0000, kTop - 1) : X(static_cast<uint16_t>(field - 1), kOnes);
}

// The next value above in the order of the real numbers; from either zero it is the smallest
// subnormal, and the one above minus the smallest subnormal is -0.
Extended NextUp(Extended value)
{
    if (value.IsZero()) return kMinSubnormal;
    // Going up from a negative value shrinks its magnitude, so the sign is taken off for the
    // helper and put back after.
    if (value.IsNegative()) return calc::Negate(SmallerMagnitude(calc::Negate(value)));
    return LargerMagnitude(value);
}

// Equal as numbers: the two zeros are one value here.
bool SameValue(Bits a, Bits b, Operation op)
{
    if (op == Operation::ToDouble) {
        // Comparison as doubles makes the two zeros equal; the bitwise test adds a NaN that
        // matches itself exactly.
        return std::bit_cast<double>(a.significand) == std::bit_cast<double>(b.significand) ||
               a == b;
    }
    return X(a.signExponent, a.significand) == X(b.signExponent, b.significand) || a == b;
}

Bits Above(Bits value, Operation op)
{
    if (op == Operation::ToDouble) {
        const double next = std::nextafter(std::bit_cast<double>(value.significand),
                                           std::numeric_limits<double>::infinity());
        return {0, std::bit_cast<uint64_t>(next)};
    }
    return BitsOf(NextUp(X(value.signExponent, value.significand)));
}

bool IsNaN(Bits value, Operation op)
{
    if (op == Operation::ToDouble) return std::isnan(std::bit_cast<double>(value.significand));
    return X(value.signExponent, value.significand).IsNaN();
}

class DirectedNeighbours : public testing::TestWithParam<Operation> {};

TEST_P(DirectedNeighbours, EncloseTheNearestResult)
{
    const Operation op = GetParam();
    const uint64_t seed = 0x646972656374;
    // Each operation draws its own sequence; the base seed, operation name and draw index in the
    // failure message are enough to repeat a draw.
    OperandGenerator generator(seed + static_cast<uint64_t>(op));
    int failures = 0;
    for (int index = 0; index < 200000 && failures < 5; ++index) {
        const auto [a, b] = generator.Next(op);
        const Outcome down = RunExtended(op, a, b, Rounding::Downward);
        const Outcome nearest = RunExtended(op, a, b, Rounding::NearestEven);
        const Outcome up = RunExtended(op, a, b, Rounding::Upward);
        bool holds;
        if (IsNaN(nearest.bits, op)) {
            // For a NaN the direction must change nothing, flags included.
            holds = down == nearest && up == nearest;
        } else {
            // Equal directed results mean that no rounding took place. Comparing values matters
            // here, because 1 - 1 gives -0 downward and +0 upward.
            const bool exact = SameValue(down.bits, up.bits, op);
            // The NaN tests come first so that Above only steps from a number. Its result is
            // compared by bits, so an inexact pair must be exactly one step apart: for max * 2
            // that is kMax below and infinity above.
            holds = !IsNaN(down.bits, op) && !IsNaN(up.bits, op) &&
                    (exact || Above(down.bits, op) == up.bits) &&
                    (SameValue(nearest.bits, down.bits, op) || SameValue(nearest.bits, up.bits, op)) &&
                    // Only an inexact result can overflow one way and not another.
                    (!exact || (down.overflow == nearest.overflow && up.overflow == nearest.overflow)) &&
                    down.invalid == nearest.invalid && up.invalid == nearest.invalid &&
                    down.divideByZero == nearest.divideByZero && up.divideByZero == nearest.divideByZero;
        }
        if (holds) continue;
        ++failures;
        ADD_FAILURE() << NameOf(op) << " (seed " << seed << ", draw " << index << ")\n  a = " << BitsOf(a)
                      << "\n  b = " << BitsOf(b) << "\n  down    " << down << "\n  nearest " << nearest
                      << "\n  up      " << up;
    }
}

INSTANTIATE_TEST_SUITE_P(Operations, DirectedNeighbours,
                         testing::Values(Operation::Add, Operation::Subtract, Operation::Multiply,
                                         Operation::Divide, Operation::ToDouble),
                         [](const testing::TestParamInfo<Operation>& param) {
                             return NameOf(param.param);
                         });

}  // namespace
