/*
 * Checks how a sentence template becomes a Message, a list of text runs each flagged true where
 * the text was filled in and false where it is the template's own.
 */
#include "planner/message.hpp"

#include <gtest/gtest.h>

namespace {

using planner::Message;

// One unflagged run, the result when nothing was filled in.
Message Plain(std::u16string text) { return {{std::move(text), false}}; }

TEST(Message, QuotesWhatItFillsIn)
{
    EXPECT_EQ(planner::MessageOf(u"'{name}' 빌드를 저장했습니다.", u"야만"),
              (Message{{u"'", false}, {u"야만", true}, {u"' 빌드를 저장했습니다.", false}}));
    // No empty run precedes the 3, though the placeholder opens the sentence.
    EXPECT_EQ(planner::MessageOf(u"{figure}개", u"", u"3"), (Message{{u"3", true}, {u"개", false}}));
    EXPECT_EQ(planner::MessageOf(u"a {name} b {figure}", u"N", u"F"),
              (Message{{u"a ", false}, {u"N", true}, {u" b ", false}, {u"F", true}}));
    EXPECT_EQ(planner::MessageOf(u"같음"), Plain(u"같음"));
    // A brace that starts no placeholder is the sentence's own.
    EXPECT_EQ(planner::MessageOf(u"{x} {nam} {", u"N"), Plain(u"{x} {nam} {"));
}

TEST(Message, FillsInOnePassSoThatAQuotedPlaceholderStaysAsTyped)
{
    const Message message = planner::MessageOf(u"'{name}' … '{figure}'", u"{figure}{name}", u"{name}");
    EXPECT_EQ(message, (Message{{u"'", false}, {u"{figure}{name}", true}, {u"' … '", false}, {u"{name}", true},
                                {u"'", false}}));
    EXPECT_EQ(planner::PlainText(message), u"'{figure}{name}' … '{name}'");
    // The $1 must survive, so filled text cannot pass through a regex replacement format.
    EXPECT_EQ(planner::Filled(u"{name}: {figure}", u"$1 {figure}", u"+2%"), u"$1 {figure}: +2%");
}

}  // namespace
