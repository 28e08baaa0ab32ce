#pragma once

#include "calc/field_texts.hpp"

namespace commands {

// What a front end hands to the commands: its live controls and its plain message dialog.
class WindowControls {
public:
    virtual ~WindowControls() = default;
    // The texts of the fields and result labels as the controls show them now.
    virtual calc::FieldTexts& Texts() = 0;
    // Selects the whole text of a field, caret at the end.
    virtual void SelectAll(calc::Field field) = 0;
    // Shows the plain message dialog and returns once it is dismissed.
    virtual const calc::MessageSink& ShowMessage() = 0;
};

}  // namespace commands
