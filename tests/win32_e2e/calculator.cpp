/*
 * Drives a running calculator from outside its process: a control's name becomes a screen point,
 * input goes to that point, and results are read back through accessibility objects. Since the
 * program handles input in its own time, steps that depend on its state poll for it. Failures to
 * start, to focus a field or to leave it throw; the public waits report failure through their
 * return value.
 */
#include "calculator.hpp"

#include <stdexcept>

#include "accessible_reading.hpp"
#include "layout/layout_table.hpp"
#include "user_input.hpp"
#include "wait_until.hpp"

namespace e2e {
namespace {

HWND StartedWindow(const ProgramRun& run)
{
    const auto& caption = layout::Window.caption;
    HWND window = run.WaitForWindow(std::wstring(caption.begin(), caption.end()));
    if (!window)
        throw std::runtime_error("the calculator window did not show");
    return window;
}

}  // namespace

// The initialisers rely on the members' declaration order: the window is looked up in the running
// program, and the places are computed from that window.
Calculator::Calculator(const std::wstring& executable, int showCommand)
    : run_(executable, showCommand), window_(StartedWindow(run_)), places_(window_, MeasuredLayoutScale())
{
    if (showCommand != SW_SHOWNORMAL)
        return;  // a minimised start is not waited for, and gave no accessible object here: held at the first read
    if (!WaitForWindowInFront())
        throw std::runtime_error("the calculator window did not come to the front");
    if (!WaitUntil([&] { return HoldAccessible(); }))
        throw std::runtime_error("the calculator window gave no accessible object");
}

bool Calculator::HoldAccessible() const
{
    // Hold is skipped once it has succeeded; a failed attempt is simply made again at the next
    // call.
    return held_.Held() || held_.Hold(window_);
}

HWND Calculator::ControlAt(std::string_view control) const
{
    // This gives the window topmost at that point, so a dialog covering the control would be
    // returned instead.
    return WindowFromPoint(places_.ScreenCentre(control));
}

HWND Calculator::FocusedControl() const
{
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    // The focus belongs to the program's own thread, where GetFocus called from here would not see
    // it.
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window_, nullptr), &thread))
        return nullptr;
    return thread.hwndFocus;
}

void Calculator::Click(std::string_view control) const
{
    ClickAt(places_.ScreenCentre(control));
}

void Calculator::Enter(std::string_view field, std::wstring_view text) const
{
    ClickInto(field);
    // Typing nothing would leave the selected old text in place, so an empty text needs a key that
    // deletes it.
    if (text.empty())
        PressKeys({VK_BACK});
    else
        TypeText(text);
    Leave(ControlAt(field));
}

void Calculator::Paste(std::string_view field, std::wstring_view text) const
{
    PutOnClipboard(text);
    ClickInto(field);
    PressKeys({VK_CONTROL, 'V'});
    Leave(ControlAt(field));
}

void Calculator::ClickInto(std::string_view field) const
{
    // Looked up before the click, so that the wait compares the focus with the control that was
    // there when clicked.
    HWND target = ControlAt(field);
    Click(field);
    if (!WaitUntil([&] { return FocusedControl() == target; }))
        throw std::runtime_error("a click did not put the focus into " + std::string(field));
}

void Calculator::Leave(HWND field) const
{
    PressKeys({VK_TAB});
    if (!WaitUntil([&] { return FocusedControl() != field; }))
        throw std::runtime_error("the focus stayed in the field");
}

std::optional<std::wstring> Calculator::FieldText(std::string_view field) const
{
    // The result is ignored: the read goes ahead either way, and the next one tries again to hold
    // the object.
    HoldAccessible();
    return AccessibleValueAt(places_.ScreenCentre(field));
}

std::optional<std::wstring> Calculator::LabelText(std::string_view label) const
{
    HoldAccessible();
    // Asked of the window itself, so that a dialog over the label does not answer instead.
    return AccessibleNameInWindowAt(window_, places_.ScreenCentre(label));
}

bool Calculator::WaitForLabel(std::string_view label, std::wstring_view expected) const
{
    // A read that finds no object gives nullopt, which equals no text, so polling goes on even if
    // an empty text is expected.
    return WaitUntil([&] { return LabelText(label) == expected; });
}

bool Calculator::WaitForField(std::string_view field, std::wstring_view expected) const
{
    return WaitUntil([&] { return FieldText(field) == expected; });
}

HWND Calculator::WaitForDialog() const
{
    // The qualifier is needed because the member function of the same name hides the free one.
    return e2e::WaitForDialog(run_.Id(), window_);
}

bool Calculator::WaitForDialogGone(HWND dialog) const
{
    return WaitUntil([&] { return !IsWindow(dialog); }) && WaitForWindowInFront();
}

bool Calculator::WaitForWindowInFront() const
{
    return WaitUntil([&] {
        // A modal dialog keeps its owner disabled, so being in front is not enough. The request
        // below is repeated at each poll, as the system may refuse it, and only a later check
        // counts as success.
        if (IsWindowEnabled(window_) && GetForegroundWindow() == window_)
            return true;
        SetForegroundWindow(window_);
        return false;
    });
}

}  // namespace e2e
