/*
 * Keeps the texts in an array indexed by the enumerator's value, so FieldCount must cover every
 * Field.
 */
#include "calc/field_texts.hpp"

namespace calc {

MemoryFieldTexts::MemoryFieldTexts()
{
    texts_.fill(u"0");
}

std::u16string MemoryFieldTexts::Text(Field field) const
{
    return texts_[static_cast<std::size_t>(field)];
}

void MemoryFieldTexts::SetText(Field field, std::u16string_view text)
{
    texts_[static_cast<std::size_t>(field)] = std::u16string(text);
}

}  // namespace calc
