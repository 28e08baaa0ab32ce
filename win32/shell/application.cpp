#include "win32/shell/application.hpp"

#include "win32/shell/error_dialog.hpp"
#include "win32/shell/locale_settings.hpp"
#include "win32/shell/message_dialog.hpp"
#include "win32/shell/module_path.hpp"
#include "win32/shell/system_title.hpp"
#include "win32/wide.hpp"

Application::Application(HINSTANCE instance)
    : instance_(instance),
      title_(SystemApplicationTitle(ModuleFileName(nullptr))),
      window_(instance, [this](std::exception_ptr error) { HandleException(error); })
{
    ReadProcessFormatSettings();
}

void Application::HandleException(std::exception_ptr error) const noexcept
{
    try {
        ShowException(title_, window_.Handle(), error);
    } catch (...) {
        // The dialog itself failed (no memory, no display): there is nowhere left to report it,
        // and the program carries on as after any dismissed failure.
    }
}

void Application::ShowMessage(std::u16string_view text) const
{
    ShowPlainMessage(instance_, window_.Handle(), title_, ToWide(text));
}
