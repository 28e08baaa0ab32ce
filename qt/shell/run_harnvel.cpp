#include "run_harnvel.hpp"

#include <QString>
#include <utility>

#include "application.hpp"
#include "message_dialog.hpp"
#include "qt/window/window_fonts.hpp"
#include "session_end.hpp"
#include "startup_failure.hpp"

TForm1* Form1 = nullptr;

namespace {

// The place in the start-up code where the failure was met, for the last-resort box.
[[gnu::noinline]] quintptr CallerAddress()
{
    return reinterpret_cast<quintptr>(__builtin_return_address(0));
}

}  // namespace

int RunHarnvel(char* programName, const FormFactory& createForm)
{
    // The program takes no command line: Qt sees the program name only.
    int argc = 1;
    char* argv[] = {programName, nullptr};
    StartReadingFontConfiguration();
    Application app(argc, argv);

    std::unique_ptr<SessionEnd> sessionEnd;
    std::unique_ptr<TForm1> form;
    try {
        sessionEnd = std::make_unique<SessionEnd>();
        FormServices services{
            [&app](std::u16string_view text) {
                ShowPlainMessage(Form1, app.title(), QString::fromUtf16(text.data(), qsizetype(text.size())));
            },
            [&app](std::exception_ptr error) { app.HandleException(error); },
        };
        form = createForm(std::move(services));
        Form1 = form.get();
        Form1->show();
    } catch (...) {
        ShowStartupFailure(std::current_exception(), CallerAddress());
        return 1;
    }

    const int exitCode = app.exec();
    Form1 = nullptr;
    return exitCode;
}
