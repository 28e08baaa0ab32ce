#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <string>

#include "calc/field_texts.hpp"
#include "commands/window_controls.hpp"

// The window's fields and result labels as the commands see them: every read returns what the
// control shows now, every write changes the control at once.
class LiveControls : public commands::WindowControls, private calc::FieldTexts {
public:
    using ResultText = std::function<std::wstring(calc::Field)>;
    using SetResultText = std::function<void(calc::Field, std::wstring)>;

    LiveControls(std::array<HWND, 12> fields, ResultText resultText, SetResultText setResultText,
                 calc::MessageSink showMessage);

    calc::FieldTexts& Texts() override { return *this; }
    void SelectAll(calc::Field field) override;
    const calc::MessageSink& ShowMessage() override { return showMessage_; }

private:
    std::u16string Text(calc::Field field) const override;
    void SetText(calc::Field field, std::u16string_view text) override;
    // The field's edit control, or nullptr for a result label.
    HWND FieldControl(calc::Field field) const;

    std::array<HWND, 12> fields_;
    ResultText resultText_;
    SetResultText setResultText_;
    calc::MessageSink showMessage_;
};
