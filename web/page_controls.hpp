#pragma once

#include <emscripten/val.h>

#include "calc/field_texts.hpp"
#include "commands/window_controls.hpp"

namespace web {

// The page's fields and result labels as the commands see them, through the page's own
// object: every read returns what the control shows now, every write changes it at once.
// The page object offers text(name), setText(name, text) and selectAll(name).
class PageControls : public commands::WindowControls, private calc::FieldTexts {
public:
    PageControls(emscripten::val page, calc::MessageSink showMessage);

    calc::FieldTexts& Texts() override { return *this; }
    void SelectAll(calc::Field field) override;
    const calc::MessageSink& ShowMessage() override { return showMessage_; }

private:
    std::u16string Text(calc::Field field) const override;
    void SetText(calc::Field field, std::u16string_view text) override;

    emscripten::val page_;
    calc::MessageSink showMessage_;
};

}  // namespace web
