/*
 * Checks a small JSON reader and writer for UTF-16 text. The readers split an array or object into
 * its direct parts and give each value as the slice of input it was, so a nested value stays text
 * until it is read in turn, and a string slice goes to JsonStringValue to be decoded. The writers
 * go the other way and join values that are JSON text already. A refused input gives a result that
 * tests false, which differs from an empty array or object.
 */
#include "planner/json_text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Views = std::vector<std::u16string_view>;

TEST(JsonText, GivesEachElementOfAnArrayAsItStands)
{
    EXPECT_EQ(planner::JsonArrayElements(u"[]"), Views{});
    EXPECT_EQ(planner::JsonArrayElements(u" [ ]\n"), Views{});
    // The comma and bracket inside the string end nothing, and the nested array's comma does not
    // split the object. Spaces around an element are cut off; those within it stay.
    EXPECT_EQ(planner::JsonArrayElements(u"[1, \"a,]\" ,{\"k\": [true, null]},-0.5e+3,[],{}]"),
              (Views{u"1", u"\"a,]\"", u"{\"k\": [true, null]}", u"-0.5e+3", u"[]", u"{}"}));
    EXPECT_EQ(planner::JsonArrayElements(u"\t[\r\n\"\\\"\"\n]"), Views{u"\"\\\"\""});
}

TEST(JsonText, GivesAnObjectsMembersInTheirOrder)
{
    const auto members = planner::JsonObjectMembers(u"{ \"edt3\" : \"10\", \"\\u0065\": [1], \"edt3\":2 }");
    ASSERT_TRUE(members);
    ASSERT_EQ(members->size(), 3u);
    EXPECT_EQ((*members)[0].name, u"edt3");
    EXPECT_EQ((*members)[0].value, u"\"10\"");
    EXPECT_EQ((*members)[1].name, u"e");
    EXPECT_EQ((*members)[1].value, u"[1]");
    EXPECT_EQ((*members)[2].value, u"2");
    EXPECT_EQ(planner::JsonObjectMembers(u"{}")->size(), 0u);
}

TEST(JsonText, RefusesWhatJsonParseRefuses)
{
    const std::u16string refused[] = {
        u"", u"[", u"]", u"[1,]", u"[,1]", u"[1 2]", u"[1]x", u"[1][2]", u"['a']", u"[01]", u"[1.]", u"[.5]",
        u"[1e]", u"[+1]", u"[-]", u"[tru]", u"[True]", u"[nul]", u"[\"a]", u"[\"\\x\"]", u"[\"\\u12g4\"]",
        u"[\"\\u12\"]", u"[\"a\tb\"]", u"[\"a\nb\"]", u"[{\"a\" 1}]", u"[{a: 1}]", u"[{\"a\": 1,}]",
        u"[\u00A01]",  // only JSON's four spaces count
        u"{\"a\": 1}",  // an object where an array is asked for
    };
    for (const std::u16string& text : refused)
        EXPECT_FALSE(planner::JsonArrayElements(text)) << std::string(text.begin(), text.end());
    EXPECT_FALSE(planner::JsonObjectMembers(u"[]"));
    EXPECT_FALSE(planner::JsonObjectMembers(u"{\"a\": 1} 2"));
}

TEST(JsonText, NestsNoDeeperThanItsLimit)
{
    // A depth of 3 gives [[[]]], so the outermost array counts as the first level.
    const auto nested = [](int depth) {
        const auto count = static_cast<std::size_t>(depth);
        return std::u16string(count, u'[') + std::u16string(count, u']');
    };
    EXPECT_TRUE(planner::JsonArrayElements(nested(planner::MaxJsonDepth)));
    EXPECT_FALSE(planner::JsonArrayElements(nested(planner::MaxJsonDepth + 1)));
    EXPECT_FALSE(planner::JsonArrayElements(nested(100000)));  // refused, not a deep recursion
}

TEST(JsonText, DecodesAStringsEscapes)
{
    EXPECT_EQ(planner::JsonStringValue(u"\"a\\\"b\\\\c\\/\\b\\f\\n\\r\\t\""), u"a\"b\\c/\b\f\n\r\t");
    EXPECT_EQ(planner::JsonStringValue(u"\"\\uAC00\\u00e9\""), u"가é");
    EXPECT_EQ(planner::JsonStringValue(u"\"\\ud83d\\uDE00\""), u"\U0001F600");  // a pair, in either case
    // A high surrogate with no low one after it is kept as one code unit. It is built from its
    // number because a literal cannot name a surrogate.
    EXPECT_EQ(planner::JsonStringValue(u"\"\\ud800x\""), (std::u16string{char16_t{0xD800}, u'x'}));
    EXPECT_EQ(planner::JsonStringValue(u"\"\U0001F600\u2028\""), u"\U0001F600\u2028");  // written as they are
    EXPECT_FALSE(planner::JsonStringValue(u"1"));
    EXPECT_FALSE(planner::JsonStringValue(u"\"a\" \"b\""));
}

TEST(JsonText, WritesAsJsonStringifyWrites)
{
    // What JSON.stringify gives for the same string.
    const std::u16string text = u"a\"b\\c/\b\f\n\r\t\u0001\u001f\u007f\u2028é가\U0001F600" +
                                std::u16string{char16_t{0xD800}, u'x', char16_t{0xDC00}};
    EXPECT_EQ(planner::JsonString(text),
              u"\"a\\\"b\\\\c/\\b\\f\\n\\r\\t\\u0001\\u001f\u007f\u2028é가\U0001F600\\ud800x\\udc00\"");
    EXPECT_EQ(planner::JsonStringValue(planner::JsonString(text)), text);
    EXPECT_EQ(planner::JsonArray({u"{\"name\":\"x\"}", u"1"}), u"[{\"name\":\"x\"},1]");
    EXPECT_EQ(planner::JsonArray({}), u"[]");
    // The writer quotes and escapes the names but puts the values in untouched, so a string value
    // must pass through JsonString first.
    EXPECT_EQ(planner::JsonObject({{u"edt1", u"\"2\""}, {u"\"", u"[]"}}), u"{\"edt1\":\"2\",\"\\\"\":[]}");
}

}  // namespace
