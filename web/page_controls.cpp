/*
 * Forwards each field operation to the page's object as a synchronous method call, with the
 * field's control name as first argument.
 */
#include "web/page_controls.hpp"

#include <string>

#include "commands/field_controls.hpp"

namespace web {
namespace {

std::string NameOf(calc::Field field)
{
    return std::string(commands::ControlOf(field));
}

}  // namespace

PageControls::PageControls(emscripten::val page, calc::MessageSink showMessage)
    : page_(std::move(page)), showMessage_(std::move(showMessage))
{
}

void PageControls::SelectAll(calc::Field field)
{
    page_.call<void>("selectAll", NameOf(field));
}

std::u16string PageControls::Text(calc::Field field) const
{
    return page_.call<std::u16string>("text", NameOf(field));
}

void PageControls::SetText(calc::Field field, std::u16string_view text)
{
    // The view is copied into an owning string, a type that embind converts to a JavaScript
    // string.
    page_.call<void>("setText", NameOf(field), std::u16string(text));
}

}  // namespace web
