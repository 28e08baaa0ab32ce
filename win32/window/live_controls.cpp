/*
 * Gives the commands one way to read and write a calc::Field, whatever shows it. FieldControl
 * makes the split: a window handle means an edit control, reached through the system's text calls,
 * and null means a result label, reached through the two callbacks from construction. No text is
 * kept here.
 */
#include "win32/window/live_controls.hpp"

#include <system_error>

#include "win32/wide.hpp"

LiveControls::LiveControls(std::array<HWND, 12> fields, ResultText resultText, SetResultText setResultText,
                           calc::MessageSink showMessage)
    : fields_(fields),
      resultText_(std::move(resultText)),
      setResultText_(std::move(setResultText)),
      showMessage_(std::move(showMessage))
{
}

HWND LiveControls::FieldControl(calc::Field field) const
{
    const auto index = static_cast<std::size_t>(field);
    return index < fields_.size() ? fields_[index] : nullptr;
}

void LiveControls::SelectAll(calc::Field field)
{
    // From the first to the last character; the caret ends up at the end.
    if (HWND edit = FieldControl(field))
        SendMessageW(edit, EM_SETSEL, 0, -1);
}

std::u16string LiveControls::Text(calc::Field field) const
{
    HWND edit = FieldControl(field);
    if (!edit)
        return FromWide(resultText_(field));
    // The extra element takes the terminator GetWindowTextW writes; its return value leaves that
    // out, so an empty field gives an empty string and not one null character.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(edit)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(edit, text.data(), static_cast<int>(text.size()))));
    return FromWide(text);
}

void LiveControls::SetText(calc::Field field, std::u16string_view text)
{
    HWND edit = FieldControl(field);
    if (!edit) {
        setResultText_(field, ToWide(text));
        return;
    }
    // The program's own writes are not capped by the field's typing limit.
    if (!SetWindowTextW(edit, ToWide(text).c_str()))
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), "SetWindowTextW");
}
