/*
 * Connects the page's clicks to the shared commands. A click handler wraps its command in
 * RunGuarded, which passes a failure to ShowException and so to the page's error dialog. Messages
 * from the controls take another path, through the callback given to controls_. Both dialogs use
 * the title worked out once at construction.
 */
#include "web/tform1.hpp"

#include "commands/commands.hpp"
#include "rules/application_title.hpp"
#include "rules/error_description.hpp"
#include "rules/full_stop.hpp"
#include "web/program_file.hpp"

namespace {

// Lower case by the browser's rules.
std::u16string BrowserLowerCase(std::u16string_view text)
{
    return emscripten::val(std::u16string(text)).call<std::u16string>("toLowerCase");
}

}  // namespace

// The callback keeps this, so it holds good only while the object stays at its address. It reads
// page_ and title_, which are declared, and so built, before controls_.
TForm1::TForm1(emscripten::val page)
    : page_(page),
      title_(rules::ApplicationTitle(web::ProgramFile, u'/', BrowserLowerCase)),
      controls_(page, [this](std::u16string_view text) {
          page_.call<void>("showMessage", title_, std::u16string(text));
      })
{
}

void TForm1::RunGuarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (...) {
        ShowException(std::current_exception());
    }
}

void TForm1::ShowException(std::exception_ptr error)
{
    page_.call<void>("showError", title_, rules::WithFullStop(rules::DescribeError(error).message));
}

void TForm1::SelectField(calc::Field field)
{
    // The commands:: prefix matters: without it the member would call itself. Capturing by
    // reference is enough, as RunGuarded runs the handler before it returns.
    RunGuarded([&] { commands::SelectField(controls_, field); });
}

void TForm1::btn1Click(emscripten::val) { RunGuarded([&] { commands::ResetAll(controls_); }); }
void TForm1::btn2Click(emscripten::val) { RunGuarded([&] { commands::Calculate(controls_); }); }
void TForm1::btn3Click(emscripten::val) { RunGuarded([&] { commands::ResetAllButWeapon(controls_); }); }
void TForm1::edt1Click(emscripten::val) { SelectField(calc::Field::edt1); }
void TForm1::edt2Click(emscripten::val) { SelectField(calc::Field::edt2); }
void TForm1::edt3Click(emscripten::val) { SelectField(calc::Field::edt3); }
void TForm1::edt4Click(emscripten::val) { SelectField(calc::Field::edt4); }
void TForm1::edt5Click(emscripten::val) { SelectField(calc::Field::edt5); }
void TForm1::edt6Click(emscripten::val) { SelectField(calc::Field::edt6); }
void TForm1::edt7Click(emscripten::val) { SelectField(calc::Field::edt7); }
void TForm1::edt8Click(emscripten::val) { SelectField(calc::Field::edt8); }
void TForm1::edt9Click(emscripten::val) { SelectField(calc::Field::edt9); }
void TForm1::edt10Click(emscripten::val) { SelectField(calc::Field::edt10); }
void TForm1::edt11Click(emscripten::val) { SelectField(calc::Field::edt11); }
void TForm1::edt12Click(emscripten::val) { SelectField(calc::Field::edt12); }
