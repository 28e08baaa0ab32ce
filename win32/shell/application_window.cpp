/*
 * Creates, serves and removes a hidden window that listens for broadcasts. The constructor passes
 * this to CreateWindowExW, and Procedure stores it with the window on WM_NCCREATE, so that later
 * messages find their object.
 */
#include "win32/shell/application_window.hpp"

#include <string_view>
#include <system_error>
#include <utility>

#include "win32/shell/locale_settings.hpp"

namespace {

constexpr wchar_t className[] = L"HarnvelApplication";

[[noreturn]] void ThrowLastError(const char* what)
{
    throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), what);
}

bool IsRegionalSettingsChange(UINT message, LPARAM lParam)
{
    if (message != WM_SETTINGCHANGE || lParam == 0)
        return false;
    // For this message lParam may point to the name of the changed settings; the comparison is
    // exact, including case.
    return std::wstring_view(reinterpret_cast<const wchar_t*>(lParam)) == L"intl";
}

}  // namespace

// Procedure already runs inside CreateWindowExW, so the members it reads are set before the window
// is made. The TaskbarCreated number is assigned by the system at run time and cannot be a
// constant.
ApplicationWindow::ApplicationWindow(HINSTANCE instance, std::function<void(std::exception_ptr)> handleException)
    : instance_(instance),
      handleException_(std::move(handleException)),
      taskbarCreated_(RegisterWindowMessageW(L"TaskbarCreated"))
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = instance_;
    windowClass.lpszClassName = className;
    if (!RegisterClassExW(&windowClass))
        ThrowLastError("RegisterClassExW");
    // A top-level window, since message-only windows hear no broadcasts; a tool window, so that
    // it could never take a taskbar entry even if shown.
    handle_ = CreateWindowExW(WS_EX_TOOLWINDOW, className, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                              instance_, this);
    if (!handle_) {
        // Saved first, since UnregisterClassW may overwrite it. The class is removed here because
        // no destructor runs after a constructor throws.
        const DWORD error = GetLastError();
        UnregisterClassW(className, instance_);
        throw std::system_error(static_cast<int>(error), std::system_category(), "CreateWindowExW");
    }
}

ApplicationWindow::~ApplicationWindow()
{
    // The window goes first: a class cannot be unregistered while a window of it exists.
    DestroyWindow(handle_);
    UnregisterClassW(className, instance_);
}

LRESULT CALLBACK ApplicationWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    }
    auto* self = reinterpret_cast<ApplicationWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self) {
        try {
            if (IsRegionalSettingsChange(message, lParam) || message == self->taskbarCreated_)
                ReadProcessFormatSettings();
        } catch (...) {
            // Caught here so that no exception passes through the system's calling code.
            self->handleException_(std::current_exception());
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
