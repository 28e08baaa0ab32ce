/*
 * Cuts a pattern into plain and quoted pieces at its placeholders, and joins such pieces back into
 * one text. Filled does both in turn, so the two forms of a message cannot differ in wording.
 */
#include "planner/message.hpp"

#include <array>
#include <utility>

namespace planner {

Message MessageOf(std::u16string_view pattern, std::u16string_view name, std::u16string_view figure)
{
    const std::array placeholders{std::pair{std::u16string_view(u"{name}"), name},
                                  std::pair{std::u16string_view(u"{figure}"), figure}};
    Message message;
    const auto add = [&message](std::u16string_view text, bool quoted) {
        // Empty runs leave no piece, so an empty name simply vanishes.
        if (!text.empty())
            message.push_back({std::u16string(text), quoted});
    };
    std::size_t plainFrom = 0;
    // A brace that opens no placeholder stays in the plain run, since plainFrom does not move.
    for (std::size_t at = pattern.find(u'{'); at != std::u16string_view::npos; at = pattern.find(u'{', at + 1)) {
        for (const auto& [placeholder, value] : placeholders) {
            if (pattern.substr(at).starts_with(placeholder)) {
                add(pattern.substr(plainFrom, at - plainFrom), false);
                add(value, true);
                plainFrom = at + placeholder.size();
                // The loop searches on from at + 1: after "{name}" at 0, at becomes 5 and the
                // search resumes at 6.
                at = plainFrom - 1;
                break;
            }
        }
    }
    add(pattern.substr(plainFrom), false);
    return message;
}

std::u16string PlainText(const Message& message)
{
    std::u16string text;
    for (const MessagePiece& piece : message)
        text += piece.text;
    return text;
}

std::u16string Filled(std::u16string_view pattern, std::u16string_view name, std::u16string_view figure)
{
    return PlainText(MessageOf(pattern, name, figure));
}

}  // namespace planner
