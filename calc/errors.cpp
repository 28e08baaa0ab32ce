/*
 * Puts the rejected text in quotes inside the message, as in '1x' is not a valid floating point
 * value.
 */
#include "calc/errors.hpp"

namespace calc {

EConvertError EConvertError::NotAFloat(std::u16string_view text)
{
    std::u16string message;
    message.reserve(text.size() + 40);
    message += u'\'';
    message += text;
    message += u"' is not a valid floating point value";
    return EConvertError(std::move(message));
}

}  // namespace calc
