#pragma once

#include <emscripten/val.h>
#include <exception>
#include <functional>
#include <string>

#include "web/page_controls.hpp"

// The calculator window of the page. The page builds its controls from the layout table and
// calls these handlers on its controls' clicks; they run the shared commands over the page's
// controls. The page object also offers showMessage(title, text) and showError(title, text),
// its two dialogs.
class TForm1 {
public:
    explicit TForm1(emscripten::val page);

    void btn1Click(emscripten::val sender);
    void btn2Click(emscripten::val sender);
    void btn3Click(emscripten::val sender);
    void edt1Click(emscripten::val sender);
    void edt2Click(emscripten::val sender);
    void edt3Click(emscripten::val sender);
    void edt4Click(emscripten::val sender);
    void edt5Click(emscripten::val sender);
    void edt6Click(emscripten::val sender);
    void edt7Click(emscripten::val sender);
    void edt8Click(emscripten::val sender);
    void edt9Click(emscripten::val sender);
    void edt10Click(emscripten::val sender);
    void edt11Click(emscripten::val sender);
    void edt12Click(emscripten::val sender);

private:
    // Runs a handler; a failure that leaves it goes to the application error dialog, and the
    // page carries on with every text written so far.
    void RunGuarded(const std::function<void()>& handler);
    void ShowException(std::exception_ptr error);
    void SelectField(calc::Field field);

    emscripten::val page_;
    std::u16string title_;
    web::PageControls controls_;
};
