#pragma once

#include <emscripten/val.h>

#include <string>

#include "planner/build_texts.hpp"
#include "planner/message.hpp"
#include "web/answer_json.hpp"

namespace web {

// What the planner's bindings share with the page's scripts: a build's twelve texts as they come
// in (an array) and go out, and a message as its pieces, so that the page can isolate what it
// quotes.
inline planner::BuildTexts TextsOf(const emscripten::val& array)
{
    planner::BuildTexts texts;
    for (std::size_t i = 0; i < planner::InputCount; ++i)
        texts[i] = array[i].as<std::u16string>();
    return texts;
}

inline Json TextsJson(const planner::BuildTexts& texts)
{
    return JsonArray(texts, [](const std::u16string& text) { return JsonString(text); });
}

inline Json MessageJson(const planner::Message& message)
{
    return JsonArray(message, [](const planner::MessagePiece& piece) {
        return JsonObject({{"text", JsonString(piece.text)}, {"quoted", JsonBool(piece.quoted)}});
    });
}

}  // namespace web
