#pragma once

#include "calc/field_texts.hpp"
#include "commands/window_controls.hpp"

namespace commands {

// Calculates over the live controls. A failure of the base stage leaves this
// function; the caller routes it to the application error dialog.
void Calculate(WindowControls& window);

// Puts "0" into all twelve fields.
void ResetAll(WindowControls& window);

// Puts "0" into every field but the weapon damage pair edt1, edt2.
void ResetAllButWeapon(WindowControls& window);

// A click into a field selects its whole text.
void SelectField(WindowControls& window, calc::Field field);

}  // namespace commands
