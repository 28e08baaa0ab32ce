// Results whose exact value is known by construction, at the edges where rounding,
// carries, subnormals and special values decide the bits.

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "calc/extended.hpp"
#include "calc/extended_wide.hpp"
#include "tests/arithmetic/extended_bits.hpp"

namespace {

using calc::ArithmeticFlags;
using calc::Extended;

constexpr uint64_t kTop = uint64_t{1} << 63;
const Extended kOne = X(0x3FFF, kTop);
const Extended kTwo = X(0x4000, kTop);
const Extended kThree = X(0x4000, 0xC000000000000000);
const Extended kHalf = X(0x3FFE, kTop);
const Extended kMax = X(0x7FFE, ~uint64_t{0});
// The smallest exponent field with the leading bit set; anything smaller in magnitude must be
// stored with field 0 and fewer significant bits.
const Extended kMinNormal = X(0x0001, kTop);
const Extended kMinSubnormal = X(0x0000, 1);
const Extended kInfinity = X(0x7FFF, kTop);
// Bit 62 marks the NaN as quiet. The payload 0x123 lets the arithmetic cases show that it is
// replaced by the default NaN and not passed on.
const Extended kQuietNaN = X(0x7FFF, 0xC000000000000123);
// Bit 62 is clear and the fraction is not zero, which makes this a signalling NaN and not
// infinity.
const Extended kSignallingNaN = X(0x7FFF, 0x8000000000000001);
// A nonzero exponent field without the leading bit. The tests expect it to behave as an invalid
// operand and to compare as unordered.
const Extended kUnnormal = X(0x4000, 0x4000000000000000);

enum class Op { Add, Subtract, Multiply, Divide };

Extended Apply(Op op, Extended a, Extended b, ArithmeticFlags& flags)
{
    switch (op) {
    case Op::Add: return calc::Add(a, b, flags);
    case Op::Subtract: return calc::Subtract(a, b, flags);
    case Op::Multiply: return calc::Multiply(a, b, flags);
    case Op::Divide: return calc::Divide(a, b, flags);
    }
    // All four enumerators return inside the switch; this gives the function a defined result for
    // any other value of the enum.
    return {};
}

struct Case {
    const char* what;
    Op op;
    Extended a;
    Extended b;
    Bits expected;
    // The flags are given by position, so a case that expects invalid must first write false for
    // overflow, and one that expects divideByZero must write false twice.
    bool overflow = false;
    bool invalid = false;
    bool divideByZero = false;
};

// GoogleTest calls this to name the parameter in its output in place of a byte dump.
void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

class ExactCases : public testing::TestWithParam<Case> {};

TEST_P(ExactCases, GiveTheKnownBitsAndFlags)
{
    const Case& c = GetParam();
    // A new object for each case, so the flags show this one operation only; cases that expect no
    // flag rely on it starting clear.
    ArithmeticFlags flags;
    const Extended result = Apply(c.op, c.a, c.b, flags);
    // Bits are compared because == on the values would accept +0 for -0 and would reject a NaN
    // even when it is the right one.
    EXPECT_EQ(BitsOf(result), c.expected) << c.what;
    EXPECT_EQ(flags.overflow, c.overflow) << c.what;
    EXPECT_EQ(flags.invalid, c.invalid) << c.what;
    EXPECT_EQ(flags.divideByZero, c.divideByZero) << c.what;
}

// Sign set, quiet bit set, no payload. The cases expect it for invalid operations and also
// whenever an operand is a NaN, even a quiet one, with invalid raised.
const Bits kDefaultNaN{0xFFFF, 0xC000000000000000};

// Ties go to the even significand. At 2^64-1 one unit is 1, so adding 1/2 is a tie between an odd
// value and 2^64, and it carries out. (2^32+1)(2^32+3) is 2^64 + 2^34 + 3; in units of 2 that ends
// in 1.5, so it rounds to ...02. Subtraction can move the spacing: 2 - 2^-64 lies halfway between
// 2 - 2^-63 and 2, because the values just below 2 are 2^-63 apart, and 2 is the even one.
INSTANTIATE_TEST_SUITE_P(
    Rounding, ExactCases,
    testing::Values(
        Case{"1/3 rounds up", Op::Divide, kOne, kThree, {0x3FFD, 0xAAAAAAAAAAAAAAAB}},
        Case{"2/3 rounds up", Op::Divide, kTwo, kThree, {0x3FFE, 0xAAAAAAAAAAAAAAAB}},
        Case{"-1/3 rounds away from zero", Op::Divide, calc::Negate(kOne), kThree,
             {0xBFFD, 0xAAAAAAAAAAAAAAAB}},
        Case{"3/3 is exact", Op::Divide, kThree, kThree, {0x3FFF, kTop}},
        Case{"(2^64-1) + 1 carries out", Op::Add, X(0x403E, ~uint64_t{0}), kOne, {0x403F, kTop}},
        Case{"(2^64-1) + 1/2 ties to even, up", Op::Add, X(0x403E, ~uint64_t{0}), kHalf,
             {0x403F, kTop}},
        Case{"(2^64-2) + 1/2 ties to even, down", Op::Add, X(0x403E, ~uint64_t{1}), kHalf,
             {0x403E, ~uint64_t{1}}},
        Case{"(2^32+1)^2 ties to even, down", Op::Multiply, X(0x401F, 0x8000000080000000),
             X(0x401F, 0x8000000080000000), {0x403F, 0x8000000100000000}},
        Case{"(2^32+1)(2^32+3) ties to even, up", Op::Multiply, X(0x401F, 0x8000000080000000),
             X(0x401F, 0x8000000180000000), {0x403F, 0x8000000200000002}},
        Case{"(1+2^-63) - 1 cancels exactly", Op::Subtract, X(0x3FFF, kTop | 1), kOne,
             {0x3FC0, kTop}},
        Case{"1 - (1+2^-63) is negative", Op::Subtract, kOne, X(0x3FFF, kTop | 1),
             {0xBFC0, kTop}},
        Case{"2^-1 - 2^-66 ties to even, up", Op::Subtract, kHalf, X(0x3FBD, kTop),
             {0x3FFE, kTop}},
        Case{"2 - 2^-64 rounds the borrow", Op::Subtract, kTwo, X(0x3FBF, kTop),
             {0x4000, kTop}},
        Case{"2^-1 - 2^-65 keeps 64 bits", Op::Subtract, kHalf, X(0x3FBE, kTop),
             {0x3FFD, ~uint64_t{0}}}));

// With field 0 the significand counts units of the smallest subnormal, and field 1 uses the same
// unit. That makes the cases plain arithmetic: 3 * 1/2 is 1.5 and ties to 2, 5 * 1/2 is 2.5 and
// also ties to 2, and (2^64-1) / 2 is 2^63 - 1/2, which ties up to the smallest normal. A result
// whose significand reaches 2^63 must be stored with field 1, even if both operands had field 0.
INSTANTIATE_TEST_SUITE_P(
    Subnormals, ExactCases,
    testing::Values(
        Case{"min normal / 2^63 is the smallest subnormal", Op::Divide, kMinNormal,
             X(0x3FFF + 63, kTop), {0x0000, 1}},
        Case{"half the smallest subnormal ties to zero", Op::Multiply, kMinSubnormal, kHalf,
             {0x0000, 0}},
        Case{"-half the smallest subnormal keeps the sign", Op::Multiply,
             calc::Negate(kMinSubnormal), kHalf, {0x8000, 0}},
        Case{"3/2 of the smallest subnormal ties up to 2", Op::Multiply, X(0x0000, 3), kHalf,
             {0x0000, 2}},
        Case{"5/2 of the smallest subnormal ties down to 2", Op::Multiply, X(0x0000, 5), kHalf,
             {0x0000, 2}},
        Case{"a subnormal times 3 becomes normal, exactly", Op::Multiply, X(0x0000, 0x5555555555555555),
             kThree, {0x0001, 0xFFFFFFFFFFFFFFFF}},
        Case{"rounding up reaches the smallest normal", Op::Multiply, X(0x0001, ~uint64_t{0}),
             kHalf, {0x0001, kTop}},
        Case{"subnormal + subnormal carries into the normal range", Op::Add,
             X(0x0000, 0x7FFFFFFFFFFFFFFF), X(0x0000, 1), {0x0001, kTop}},
        Case{"min normal - smallest subnormal", Op::Subtract, kMinNormal, kMinSubnormal,
             {0x0000, 0x7FFFFFFFFFFFFFFF}},
        Case{"pseudo-denormal reads as exponent 1", Op::Add, X(0x0000, kTop), X(0x0000, 0),
             {0x0001, kTop}},
        Case{"1/3 of the smallest normal", Op::Divide, kMinNormal, kThree,
             {0x0000, 0x2AAAAAAAAAAAAAAB}},
        // Exactly 0x4000000000000005.375 units: rounding first at 64 bits would make it a
        // tie and then round up to ...06.
        Case{"a subnormal product is rounded once", Op::Multiply, X(0x0001, 0xC000000000000000),
             X(0x3FFD, 0xAAAAAAAAAAAAAAB9), {0x0000, 0x4000000000000005}}));

// The last bit of max weighs 2^63 times less than its first, so field 0x7FBE, 64 below 0x7FFE, is
// half a unit. Max is odd, so this tie rounds away and leaves the range; the next smaller operand,
// field 0x7FBD with all ones, falls short of the tie and leaves max unflagged.
INSTANTIATE_TEST_SUITE_P(
    Overflow, ExactCases,
    testing::Values(
        Case{"max * 2", Op::Multiply, kMax, kTwo, {0x7FFF, kTop}, true},
        Case{"-max - max", Op::Subtract, calc::Negate(kMax), kMax, {0xFFFF, kTop}, true},
        Case{"max + half an ulp ties up out of range", Op::Add, kMax, X(0x7FBE, kTop),
             {0x7FFF, kTop}, true},
        Case{"max + less than half an ulp stays", Op::Add, kMax, X(0x7FBD, ~uint64_t{0}),
             {0x7FFE, ~uint64_t{0}}},
        Case{"max / (1/2)", Op::Divide, kMax, kHalf, {0x7FFF, kTop}, true}));

// An infinite result raises overflow only when finite operands went out of range: inf + inf is
// exact and unflagged, and 1 / 0 raises divideByZero alone. 0 / 0 has no meaningful quotient, so
// it raises invalid and not divideByZero. A zero sum of opposite signs is +0 in this rounding.
INSTANTIATE_TEST_SUITE_P(
    SpecialValues, ExactCases,
    testing::Values(
        Case{"inf - inf", Op::Subtract, kInfinity, kInfinity, kDefaultNaN, false, true},
        Case{"inf + -inf", Op::Add, kInfinity, calc::Negate(kInfinity), kDefaultNaN, false, true},
        Case{"inf + inf", Op::Add, kInfinity, kInfinity, {0x7FFF, kTop}},
        Case{"0 * inf", Op::Multiply, Extended{}, kInfinity, kDefaultNaN, false, true},
        Case{"0 / 0", Op::Divide, Extended{}, calc::Negate(Extended{}), kDefaultNaN, false, true},
        Case{"inf / inf", Op::Divide, kInfinity, kInfinity, kDefaultNaN, false, true},
        Case{"1 / 0", Op::Divide, kOne, Extended{}, {0x7FFF, kTop}, false, false, true},
        Case{"1 / -0", Op::Divide, kOne, calc::Negate(Extended{}), {0xFFFF, kTop}, false, false,
             true},
        Case{"1 / inf", Op::Divide, kOne, kInfinity, {0x0000, 0}},
        Case{"-inf * 3", Op::Multiply, calc::Negate(kInfinity), kThree, {0xFFFF, kTop}},
        Case{"quiet NaN + 1", Op::Add, kQuietNaN, kOne, kDefaultNaN, false, true},
        Case{"1 * signalling NaN", Op::Multiply, kOne, kSignallingNaN, kDefaultNaN, false, true},
        Case{"unnormal / 1", Op::Divide, kUnnormal, kOne, kDefaultNaN, false, true},
        Case{"1 - 1 is +0", Op::Subtract, kOne, kOne, {0x0000, 0}},
        Case{"-0 + -0 is -0", Op::Add, calc::Negate(Extended{}), calc::Negate(Extended{}),
             {0x8000, 0}},
        Case{"-0 + 0 is +0", Op::Add, calc::Negate(Extended{}), Extended{}, {0x0000, 0}},
        Case{"-0 * 3 is -0", Op::Multiply, calc::Negate(Extended{}), kThree, {0x8000, 0}}));

TEST(ExtendedConversion, FromInt64IsExact)
{
    EXPECT_EQ(BitsOf(Extended::FromInt64(0)), (Bits{0x0000, 0}));
    EXPECT_EQ(BitsOf(Extended::FromInt64(-1)), (Bits{0xBFFF, kTop}));
    // 45 is 101101 in binary, so its exponent is 5, giving 0x3FFF + 5, and its six bits move to
    // the top of the significand as 0xB4.
    EXPECT_EQ(BitsOf(Extended::FromInt64(45)), (Bits{0x4004, 0xB400000000000000}));
    // The magnitude 2^63 does not fit in int64_t, so negating the input as a signed number would
    // overflow.
    EXPECT_EQ(BitsOf(Extended::FromInt64(std::numeric_limits<int64_t>::min())),
              (Bits{0xC03E, kTop}));
    EXPECT_EQ(BitsOf(Extended::FromInt64(std::numeric_limits<int64_t>::max())),
              (Bits{0x403D, 0xFFFFFFFFFFFFFFFE}));
}

TEST(ExtendedConversion, FromDoubleIsExact)
{
    EXPECT_EQ(BitsOf(Extended::FromDouble(-0.0)), (Bits{0x8000, 0}));
    // The double nearest 0.1 has the 53-bit significand 0x1999999999999A; shifted left by 11 it
    // fills the top bits, and the low 11 stay zero.
    EXPECT_EQ(BitsOf(Extended::FromDouble(0.1)), (Bits{0x3FFB, 0xCCCCCCCCCCCCD000}));
    // A subnormal double is normal here, because the exponent range is wider: 2^-1074 gets field
    // 0x3FFF - 1074 = 0x3BCD and a leading bit.
    EXPECT_EQ(BitsOf(Extended::FromDouble(std::numeric_limits<double>::denorm_min())),
              (Bits{0x3BCD, kTop}));
    EXPECT_EQ(BitsOf(Extended::FromDouble(std::bit_cast<double>(uint64_t{0x000FFFFFFFFFFFFF}))),
              (Bits{0x3C00, 0xFFFFFFFFFFFFF000}));
    EXPECT_EQ(BitsOf(Extended::FromDouble(std::numeric_limits<double>::max())),
              (Bits{0x43FE, 0xFFFFFFFFFFFFF800}));
    EXPECT_EQ(BitsOf(Extended::FromDouble(-std::numeric_limits<double>::infinity())),
              (Bits{0xFFFF, kTop}));
    EXPECT_TRUE(Extended::FromDouble(std::numeric_limits<double>::quiet_NaN()).IsNaN());
}

// FromDouble is exact and ToDouble rounds to nearest, so every double comes back unchanged
// and unflagged, subnormals and the largest included.
TEST(ExtendedConversion, EveryDoubleSurvivesTheRoundTrip)
{
    const uint64_t seed = 0x726F756E64;
    std::mt19937_64 random(seed);
    for (int i = 0; i < 1000000 && !HasFailure(); ++i) {
        // The shift by 12 clears the sign and exponent and leaves the 52 fraction bits. Unshifted
        // draws alone would give a zero exponent field only about once in 2048.
        const uint64_t bits = random() >> (random() % 2 == 0 ? 0 : 12);  // half of them subnormal
        const double number = std::bit_cast<double>(bits);
        // NaNs are left out because their bits need not survive; infinities stay in and must come
        // back unflagged.
        if (std::isnan(number)) continue;
        ArithmeticFlags flags;
        const double back = calc::ToDouble(Extended::FromDouble(number), flags);
        EXPECT_EQ(std::bit_cast<uint64_t>(back), bits) << "seed " << seed << ", draw " << i;
        EXPECT_FALSE(flags.overflow || flags.invalid || flags.divideByZero) << std::hex << bits;
    }
}

// Mirrors Case for a single operand, with the result held as the bit pattern of the double so that
// -0 and NaNs can be told apart.
struct DoubleCase {
    const char* what;
    Extended value;
    uint64_t expected;
    bool overflow = false;
    bool invalid = false;
};

void PrintTo(const DoubleCase& c, std::ostream* out) { *out << c.what; }

class ToDoubleCases : public testing::TestWithParam<DoubleCase> {};

TEST_P(ToDoubleCases, RoundToTheNearestDouble)
{
    const DoubleCase& c = GetParam();
    ArithmeticFlags flags;
    const double result = calc::ToDouble(c.value, flags);
    EXPECT_EQ(std::bit_cast<uint64_t>(result), c.expected) << c.what;
    EXPECT_EQ(flags.overflow, c.overflow) << c.what;
    EXPECT_EQ(flags.invalid, c.invalid) << c.what;
}

// Eleven bits are dropped, so 0x400 is exactly half a unit: after 1 it ties down to even, 0xC00
// ties up to two units, and 0x401 is past the tie. Above the largest double, ...FBFF still rounds
// back, while ...FC00 ties to 2^1024 and overflows. Below the normal range fewer bits are kept, so
// 2^-1075 is a tie between zero and 2^-1074. The payload 0x123 lies wholly in the dropped bits, so
// of that NaN only the quiet bit reaches the double.
INSTANTIATE_TEST_SUITE_P(
    Edges, ToDoubleCases,
    testing::Values(
        DoubleCase{"1", kOne, 0x3FF0000000000000},
        DoubleCase{"-0", calc::Negate(Extended{}), 0x8000000000000000},
        DoubleCase{"1 + 2^-53 ties to even, down", X(0x3FFF, kTop | 0x400), 0x3FF0000000000000},
        DoubleCase{"1 + 3*2^-53 ties to even, up", X(0x3FFF, kTop | 0xC00), 0x3FF0000000000002},
        DoubleCase{"1 + 2^-53 + 2^-63 rounds up", X(0x3FFF, kTop | 0x401), 0x3FF0000000000001},
        DoubleCase{"2 - 2^-64 carries into the exponent", X(0x3FFF, ~uint64_t{0}),
                   0x4000000000000000},
        DoubleCase{"2^-1074 is the smallest subnormal", X(0x3BCD, kTop), 0x0000000000000001},
        DoubleCase{"2^-1075 ties to zero", X(0x3BCC, kTop), 0x0000000000000000},
        DoubleCase{"-2^-1075 ties to -0", X(0xBBCC, kTop), 0x8000000000000000},
        DoubleCase{"3*2^-1076 rounds up to 2^-1074", X(0x3BCC, 0xC000000000000000),
                   0x0000000000000001},
        DoubleCase{"3*2^-1075 ties up to 2^-1073", X(0x3BCD, 0xC000000000000000),
                   0x0000000000000002},
        DoubleCase{"far below the double range", kMinSubnormal, 0x0000000000000000},
        DoubleCase{"just below the smallest normal rounds up to it",
                   X(0x3C00, 0xFFFFFFFFFFFFFFFF), 0x0010000000000000},
        DoubleCase{"the largest double", X(0x43FE, 0xFFFFFFFFFFFFF800), 0x7FEFFFFFFFFFFFFF},
        DoubleCase{"below half an ulp above the largest", X(0x43FE, 0xFFFFFFFFFFFFFBFF),
                   0x7FEFFFFFFFFFFFFF},
        DoubleCase{"half an ulp above the largest overflows", X(0x43FE, 0xFFFFFFFFFFFFFC00),
                   0x7FF0000000000000, true},
        DoubleCase{"-2^1024 overflows", X(0xC3FF, kTop), 0xFFF0000000000000, true},
        DoubleCase{"the largest extended overflows", kMax, 0x7FF0000000000000, true},
        DoubleCase{"infinity does not overflow", kInfinity, 0x7FF0000000000000},
        DoubleCase{"a quiet NaN keeps its payload", kQuietNaN, 0x7FF8000000000000},
        DoubleCase{"a signalling NaN is quieted", X(0xFFFF, 0xA000000000000000),
                   0xFFFC000000000000, false, true},
        DoubleCase{"an unnormal is invalid", kUnnormal, 0xFFF8000000000000, false, true}));

TEST(ExtendedComparison, OrdersAscendingValues)
{
    // The list must be strictly ascending, since the index order serves as the expected result; a
    // repeated value, or -0 beside Extended{}, would break the i == j check.
    const Extended ascending[] = {
        calc::Negate(kInfinity), calc::Negate(kMax), calc::Negate(kOne),
        calc::Negate(kMinNormal), calc::Negate(kMinSubnormal), Extended{},
        kMinSubnormal, X(0x0000, 2), kMinNormal, kHalf, kOne, X(0x3FFF, kTop | 1), kTwo,
        kMax, kInfinity};
    for (size_t i = 0; i < std::size(ascending); ++i) {
        for (size_t j = 0; j < std::size(ascending); ++j) {
            const auto expected = i <=> j;
            EXPECT_EQ(ascending[i] <=> ascending[j], expected)
                << BitsOf(ascending[i]) << " vs " << BitsOf(ascending[j]);
            EXPECT_EQ(ascending[i] == ascending[j], i == j);
        }
    }
}

TEST(ExtendedComparison, ZerosAreEqualAndNaNsUnordered)
{
    const Extended minusZero = calc::Negate(Extended{});
    EXPECT_TRUE(minusZero == Extended{});
    EXPECT_EQ(minusZero <=> Extended{}, std::partial_ordering::equivalent);
    // Field 0 with the leading bit set has the same value as field 1, so the comparison must go by
    // value and not by bits.
    EXPECT_EQ(X(0x0000, kTop) <=> kMinNormal, std::partial_ordering::equivalent);
    for (const Extended nan : {kQuietNaN, kSignallingNaN, kUnnormal}) {
        // The list starts with the NaN itself, which must be unordered even against an identical
        // copy.
        for (const Extended other : {nan, Extended{}, kOne, kInfinity}) {
            EXPECT_EQ(nan <=> other, std::partial_ordering::unordered) << BitsOf(nan);
            EXPECT_EQ(other <=> nan, std::partial_ordering::unordered) << BitsOf(nan);
            EXPECT_FALSE(nan == other) << BitsOf(nan);
        }
    }
}

#ifdef __SIZEOF_INT128__
// The product from 32-bit halves, kept for compilers without a 128-bit type, against the
// compiler's own 128-bit product: carries out of the middle terms at the extremes, then at random.
TEST(WideProduct, HalvesGiveTheWholeProduct)
{
    // __extension__ keeps GCC and Clang from warning about the non-standard type in pedantic
    // builds.
    __extension__ using Product = unsigned __int128;
    std::vector<uint64_t> operands = {0, 1, 0xFFFFFFFF, uint64_t{1} << 32, kTop, kTop | 1, ~uint64_t{0},
                                      ~uint64_t{0} - 1, 0xFFFFFFFF00000000, 0x00000000FFFFFFFF};
    std::mt19937_64 random(64128);
    for (int k = 0; k < 300; ++k)
        operands.push_back(random());
    for (const uint64_t a : operands)
        for (const uint64_t b : operands) {
            // For all ones times all ones the product is 2^128 - 2^65 + 1, so high must be
            // 0xFFFFFFFFFFFFFFFE and low must be 1; a carry lost between the halves shows up in
            // high.
            const calc::detail::Wide halves = calc::detail::Multiply64To128ByHalves(a, b);
            // The cast has to come before the multiplication, or the product would be cut to 64
            // bits and its high half lost.
            const Product whole = static_cast<Product>(a) * b;
            // ASSERT ends the test at the first mismatch, where EXPECT could print thousands of
            // lines over the 310 by 310 pairs.
            ASSERT_EQ(halves.high, static_cast<uint64_t>(whole >> 64)) << a << " × " << b;
            ASSERT_EQ(halves.low, static_cast<uint64_t>(whole)) << a << " × " << b;
        }
}
#endif

}  // namespace
