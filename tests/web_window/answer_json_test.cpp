#include "web/answer_json.hpp"

#include <emscripten/val.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using emscripten::val;

// What the page's script reads from an answer: the browser's own JSON.parse.
val Parsed(const web::Json& json)
{
    return val::global("JSON").call<val>("parse", json);
}

// Every text a field can hold, a pasted tab and a control character included, comes back as it
// went in, as do the characters JSON gives a meaning and text beyond the Basic Multilingual Plane.
TEST(AnswerJsonTest, TextsComeBackFromJsonParseAsTheyWent)
{
    const std::u16string texts[] = {
        u"", u"12,5", u"a\tb", u"\x07\x1f\x7f", u"\"quoted\" \\ back", u"{name} </script>", u"무기공격력",
        u"\U0001F600", u"\u202Eevil", std::u16string(1, u'\xD800'),
    };
    for (const std::u16string& text : texts)
        EXPECT_EQ(Parsed(web::JsonString(text)).as<std::u16string>(), text);
}

TEST(AnswerJsonTest, NumbersKeepTheirDoubleAndNoneIsNull)
{
    const double values[] = {0, -0.0, 1.5748031496062993, 7337.917125, -1e-300, 1.7976931348623157e308};
    for (const double value : values)
        EXPECT_EQ(Parsed(web::JsonNumber(value)).as<double>(), value);
    EXPECT_TRUE(std::signbit(Parsed(web::JsonNumber(-0.0)).as<double>()));
    EXPECT_TRUE(Parsed(web::JsonNumber(std::numeric_limits<double>::infinity())).isNull());
    EXPECT_TRUE(Parsed(web::JsonNumber(std::optional<double>())).isNull());
}

TEST(AnswerJsonTest, ObjectsAndArraysNameEveryValue)
{
    const std::vector<int> numbers{1, 2, 3};
    const val parsed = Parsed(web::JsonObject({
        {"rows", web::JsonArray(numbers, [](int n) { return web::JsonNumber(n); })},
        {"empty", web::JsonArray(std::vector<int>{}, [](int n) { return web::JsonNumber(n); })},
        {"shown", web::JsonBool(true)},
        {"text", web::JsonString(u"—")},
    }));
    EXPECT_EQ(parsed["rows"]["length"].as<int>(), 3);
    EXPECT_EQ(parsed["rows"][2].as<int>(), 3);
    EXPECT_EQ(parsed["empty"]["length"].as<int>(), 0);
    EXPECT_TRUE(parsed["shown"].as<bool>());
    EXPECT_EQ(parsed["text"].as<std::u16string>(), u"—");
}

}  // namespace
