/*
 * Checks that TruncToInt64 drops the fraction toward zero and raises EInvalidOp for a value with
 * no int64_t result. One table holds both kinds of case, and an empty expected value selects the
 * branch that waits for the exception.
 */
#include "calc/trunc_to_int64.hpp"

#include <cstdint>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "calc/errors.hpp"
#include "extended_testing.hpp"

namespace calc {
namespace {

using testing::Product;
using testing::Ratio;
using testing::Sum;
using testing::Whole;

struct Truncated {
    Extended value;
    std::optional<int64_t> expected;  // empty: EInvalidOp
};

TEST(TruncToInt64, CutsTowardZeroWithinTheSigned64BitRange)
{
    // 2^63 is one past INT64_MAX and must fail, while -2^63 is INT64_MIN and must pass. The
    // extended format also holds -2^63 - 1 exactly, so the table can test the first integer beyond
    // each end.
    const Extended twoTo63 = Sum(Whole(INT64_MAX), Whole(1));
    const Extended infinity = Extended::FromBits(0x7FFF, uint64_t{1} << 63);
    const std::vector<Truncated> cases = {
        {Ratio(4383225, 1000), 4383},
        {Ratio(-29, 10), -2},
        {Ratio(-1, 2), 0},
        {Negate(Whole(0)), 0},
        {Extended::FromBits(0x8000, 1), 0},  // the smallest negative subnormal
        {Whole(9223372036854774784), 9223372036854774784},
        {Whole(INT64_MAX), INT64_MAX},
        {twoTo63, std::nullopt},
        {Whole(INT64_MIN), INT64_MIN},
        {Sum(Whole(INT64_MIN), Whole(-1)), std::nullopt},
        {Product(Whole(10000000000), Whole(10000000000)), std::nullopt},
        {Product(twoTo63, Whole(-2)), std::nullopt},
        {infinity, std::nullopt},
        {Negate(infinity), std::nullopt},
        {Extended::FromBits(0x7FFF, uint64_t{3} << 62), std::nullopt},
        {Extended::FromBits(0x3FFF, 1), std::nullopt},  // unnormal
    };
    for (const Truncated& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.value));
        if (c.expected) {
            EXPECT_EQ(TruncToInt64(c.value), *c.expected);
            continue;
        }
        // A returned value falls through to ADD_FAILURE; an exception of another type escapes and
        // fails the test.
        try {
            const int64_t result = TruncToInt64(c.value);
            ADD_FAILURE() << "gave " << result;
        } catch (const EInvalidOp& e) {
            EXPECT_TRUE(e.Message() == u"Invalid floating point operation");
        }
    }
}

}  // namespace
}  // namespace calc
