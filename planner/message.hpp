#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace planner {

// One run of a message's text: the sentence's own words, or a text it quotes (a name, a figure),
// which a front end shows isolated so that no quoted text can turn the sentence around it.
struct MessagePiece {
    std::u16string text;
    bool quoted = false;

    bool operator==(const MessagePiece&) const = default;
};

using Message = std::vector<MessagePiece>;

// The pattern with what it quotes in place of "{name}" and "{figure}", filled in one pass: a
// quoted text is never read for placeholders, so a name holding "{figure}" stays as typed.
Message MessageOf(std::u16string_view pattern, std::u16string_view name = {}, std::u16string_view figure = {});

// A message's pieces as one text.
std::u16string PlainText(const Message& message);

// The pattern filled as MessageOf fills it, as one text.
std::u16string Filled(std::u16string_view pattern, std::u16string_view name, std::u16string_view figure);

}  // namespace planner
