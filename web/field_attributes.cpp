/*
 * Writes a field's limits as HTML attributes, led by a space so they can follow a tag name.
 */
#include "web/field_attributes.hpp"

namespace web {

std::string FieldAttributes(const layout::Control& field)
{
    // Each branch closes inputmode's quote itself, so data-digits can follow it.
    return " maxlength=\"" + std::to_string(field.maxLength) + "\" inputmode=\"" +
           (field.numbersOnly ? "numeric\" data-digits" : "decimal\"") +
           " autocomplete=\"off\" autocapitalize=\"off\" spellcheck=\"false\"";
}

}  // namespace web
