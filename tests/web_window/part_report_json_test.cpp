/*
 * Checks both directions of the JSON form of a part report: a report that is written and read
 * again must compare equal, and a text that departs from that form must yield no report at all.
 * The two tests share no state.
 */
#include "web/part_report_json.hpp"

#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace {

// A report comes back from its text as it went, counts beyond a double's exact range included.
TEST(PartReportJsonTest, ReadsWhatItWrote)
{
    // The counts probe the integer range: 89'000'000'000 needs more than 32 bits, 2^53 + 1
    // (9007199254740993) would come back as 9007199254740992 if it passed through a double, and
    // the 64-bit maximum ends in 615.
    const planner::PartReport reports[] = {
        {},
        {{{0, 3, 1}, {2, 0, 0}}, 89'000'000'000, 1234, 17, true, false},
        {{{}}, std::numeric_limits<std::uint64_t>::max(), (std::uint64_t{1} << 53) + 1, 0, false, true},
    };
    for (const planner::PartReport& report : reports)
        EXPECT_EQ(web::ReadPartReport(web::PartReportJson(report)), report) << std::string(
            web::PartReportJson(report).begin(), web::PartReportJson(report).end());
}

TEST(PartReportJsonTest, RefusesAnyOtherText)
{
    // The well-formed neighbour of the texts below must be accepted first, otherwise their refusal
    // would prove nothing.
    const std::u16string good = web::PartReportJson({{{1, 2}}, 5, 4, 1, false, false});
    ASSERT_TRUE(web::ReadPartReport(good));
    // The longer texts each break one thing: a missing or renamed key, a number for a boolean, a
    // negative or fractional entry, a bare number for a row, 2^64 (one above the largest count), a
    // leading zero, a quoted number.
    const std::u16string texts[] = {
        u"",
        u"null",
        u"[]",
        u"{\"best\":[[1,2]],\"settled\":5,\"weighed\":4,\"failed\":1,\"finished\":false}",  // a field short
        u"{\"best\":[[1,2]],\"settled\":5,\"weighed\":4,\"failed\":1,\"finished\":false,\"stopped\":0}",
        u"{\"best\":[[1,-2]],\"settled\":5,\"weighed\":4,\"failed\":1,\"finished\":false,\"stopped\":false}",
        u"{\"best\":[[1,2.5]],\"settled\":5,\"weighed\":4,\"failed\":1,\"finished\":false,\"stopped\":false}",
        u"{\"best\":[1],\"settled\":5,\"weighed\":4,\"failed\":1,\"finished\":false,\"stopped\":false}",
        u"{\"best\":[[1,2]],\"settled\":18446744073709551616,\"weighed\":4,\"failed\":1,\"finished\":false,\"stopped\":false}",
        u"{\"best\":[[1,2]],\"settled\":05,\"weighed\":4,\"failed\":1,\"finished\":false,\"stopped\":false}",
        u"{\"best\":[[1,2]],\"settled\":\"5\",\"weighed\":4,\"failed\":1,\"finished\":false,\"stopped\":false}",
        u"{\"best\":[[1,2]],\"settled\":5,\"weighed\":4,\"failed\":1,\"finished\":false,\"halted\":false}",
    };
    for (const std::u16string& text : texts)
        EXPECT_FALSE(web::ReadPartReport(text)) << std::string(text.begin(), text.end());
}

}  // namespace
