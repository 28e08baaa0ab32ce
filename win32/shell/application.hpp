#pragma once

#include <windows.h>

#include <exception>
#include <string>
#include <string_view>

#include "win32/shell/application_window.hpp"

// The one application object: the title from the executable's name, the number settings from
// the user's locale (refilled by the hidden application window), and the two dialogs.
class Application {
public:
    // Throws when the system refuses the hidden window or cannot name the executable.
    explicit Application(HINSTANCE instance);

    HINSTANCE Instance() const { return instance_; }
    const std::wstring& Title() const { return title_; }
    HWND Handle() const { return window_.Handle(); }

    // The application error dialog for a failure that escaped the handling of a message.
    // Never throws: it is called where nothing could take a failure further.
    void HandleException(std::exception_ptr error) const noexcept;
    // The plain message dialog.
    void ShowMessage(std::u16string_view text) const;

private:
    HINSTANCE instance_;
    std::wstring title_;
    ApplicationWindow window_;
};
