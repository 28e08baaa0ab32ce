// How a failure becomes text: both full-stop rules, the inner-error chain, the last-resort box.
#include <gtest/gtest.h>

#include <stdexcept>

#include "calc/errors.hpp"
#include "rules/error_description.hpp"
#include "rules/full_stop.hpp"
#include "rules/startup_failure_text.hpp"

namespace {

// One input with the result expected from each rule: errorDialog from WithFullStop, startupBox
// from EndingInFullStop.
struct FullStopCase {
    const char16_t* text;
    const char16_t* errorDialog;
    const char16_t* startupBox;
};

class FullStopTest : public testing::TestWithParam<FullStopCase> {};

TEST_P(FullStopTest, BothRules)
{
    const FullStopCase& c = GetParam();
    EXPECT_EQ(rules::WithFullStop(c.text), std::u16string(c.errorDialog));
    EXPECT_EQ(rules::EndingInFullStop(c.text), std::u16string(c.startupBox));
}

// The rows tell the two rules apart. WithFullStop adds a full stop where the last character's code
// lies above that of the full stop, so a closing bracket, comma, hyphen, space or line feed at the
// end stays bare, while letters, digits and the ideographic full stop get one. EndingInFullStop
// adds one after anything but a full stop. Both leave empty text empty.
INSTANTIATE_TEST_SUITE_P(Cases, FullStopTest, testing::Values(
    FullStopCase{u"Invalid floating point operation", u"Invalid floating point operation.",
                 u"Invalid floating point operation."},
    FullStopCase{u"abc 9", u"abc 9.", u"abc 9."},
    FullStopCase{u"Done.", u"Done.", u"Done."},
    FullStopCase{u"(x)", u"(x)", u"(x)."},
    FullStopCase{u"Stop!", u"Stop!", u"Stop!."},
    FullStopCase{u"'a'", u"'a'", u"'a'."},
    FullStopCase{u"a-", u"a-", u"a-."},
    FullStopCase{u"a,", u"a,", u"a,."},
    FullStopCase{u"a/", u"a/.", u"a/."},   // the solidus lies just above the full stop
    FullStopCase{u"a ", u"a ", u"a ."},
    FullStopCase{u"a\n", u"a\n", u"a\n."},
    FullStopCase{u"", u"", u""},
    FullStopCase{u"허용합니다", u"허용합니다.", u"허용합니다."},
    FullStopCase{u"끝。", u"끝。.", u"끝。."}));

// Runs the callable and returns what it threw, of whatever type, even an int. The exception_ptr
// keeps the exception object alive after the handler ends, so a table can store it. Null comes
// back if nothing was thrown.
std::exception_ptr Thrown(auto&& raise)
{
    try {
        raise();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

struct DescribeCase {
    const char* name;
    std::exception_ptr error;
    std::u16string className;
    std::u16string message;
};

TEST(DescribeError, KindAndInnermostNonEmptyMessage)
{
    // In the nested cases the class name comes from the outermost exception and the message from
    // the innermost one whose message is not empty.
    const DescribeCase cases[] = {
        {"conversion error", Thrown([] { throw calc::EConvertError::NotAFloat(u" 1,5"); }), u"EConvertError",
         u"' 1,5' is not a valid floating point value"},
        {"overflow", Thrown([] { throw calc::EOverflow(); }), u"EOverflow", u"Floating point overflow"},
        {"standard error, UTF-8 message", Thrown([] { throw std::runtime_error("디스크 on fire"); }),
         u"std::runtime_error", u"디스크 on fire"},
        {"unknown object", Thrown([] { throw 42; }), u"unknown", u"Unknown exception"},
        {"innermost message replaces the outer one", Thrown([] {
             try {
                 throw calc::EInvalidOp();
             } catch (...) {
                 // std::throw_with_nested captures the exception being handled, so it has to be
                 // called inside the catch block for the inner error to be attached.
                 std::throw_with_nested(calc::EExternal(u"outer"));
             }
         }),
         u"EExternal", u"Invalid floating point operation"},
        {"empty inner message is passed over", Thrown([] {
             // Three levels, from the inside out: an empty message, "middle", "outer". The search
             // passes over the empty one and settles on "middle", while the class name is still
             // that of the outer Exception.
             try {
                 try {
                     throw calc::Exception(u"");
                 } catch (...) {
                     std::throw_with_nested(std::runtime_error("middle"));
                 }
             } catch (...) {
                 std::throw_with_nested(calc::Exception(u"outer"));
             }
         }),
         u"Exception", u"middle"},
        {"all empty stays empty", Thrown([] {
             try {
                 throw calc::Exception(u"");
             } catch (...) {
                 std::throw_with_nested(calc::Exception(u""));
             }
         }),
         u"Exception", u""},
    };
    for (const DescribeCase& c : cases) {
        // Adds the case's name to a failure of either expectation below.
        SCOPED_TRACE(c.name);
        const rules::ErrorDescription description = rules::DescribeError(c.error);
        EXPECT_EQ(description.className, c.className);
        EXPECT_EQ(description.message, c.message);
    }
}

TEST(StartupFailureText, TwoLinesWithPointerWideAddress)
{
    // The address is padded to two hexadecimal digits per byte of a pointer. The expected texts
    // spell out the last six digits themselves, so with 8-byte pointers this holds 16 - 6 = 10
    // zeros.
    const std::u16string zeros(2 * sizeof(std::uintptr_t) - 6, u'0');
    EXPECT_EQ(rules::StartupFailureText({u"EConvertError", u"'x' is not a valid floating point value"},
                                        u"Harnvel.exe", 0x4A1b2c),
              u"Exception EConvertError in module Harnvel.exe at " + zeros +
                  u"4A1B2C.\n'x' is not a valid floating point value.");
    // Only a full stop ends the second line as it is; "%1" in a message is no placeholder.
    EXPECT_EQ(rules::StartupFailureText({u"std::runtime_error", u"100%1 broken!"}, u"my.calc", 0),
              u"Exception std::runtime_error in module my.calc at " + zeros + u"000000.\n100%1 broken!.");
    // An empty message gets no full stop, but the line break before it remains.
    EXPECT_EQ(rules::StartupFailureText({u"Exception", u""}, u"Harnvel", 1),
              u"Exception Exception in module Harnvel at " + zeros + u"000001.\n");
}

}  // namespace
