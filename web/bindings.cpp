// What the page's script sees of the WebAssembly module: the window class with its click
// handlers, bound by the layout table's names, and the number texts' decimal separator.
#include <emscripten/bind.h>

#include "calc/format_settings.hpp"
#include "commands/handler_for.hpp"
#include "layout/layout_table.hpp"
#include "web/handler_name.hpp"
#include "web/tform1.hpp"

namespace {

// The browser's language gives the separator; the page reads it at start and on a change.
void SetDecimalSeparator(const std::u16string& separator)
{
    calc::ProcessFormatSettings = calc::FormatSettingsFromLocale(separator);
}

}  // namespace

EMSCRIPTEN_BINDINGS(harnvel)
{
    auto form = emscripten::class_<TForm1>("TForm1").constructor<emscripten::val>();
    for (const layout::Control& control : layout::Controls)
        if (const auto handler = commands::HandlerFor<TForm1, emscripten::val>(control.handler))
            form.function(web::HandlerName(control).c_str(), handler);
    emscripten::function("SetDecimalSeparator", &SetDecimalSeparator);
}
