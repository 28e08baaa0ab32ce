/*
 * Carries out calculation, resets and text selection on the window passed in, keeping no state of
 * its own. Both resets go through ResetFields, which works on the same window.Texts() that the
 * calculation receives.
 */
#include "commands/commands.hpp"

#include <initializer_list>
#include <string_view>

#include "calc/calculate_damage.hpp"

namespace commands {
namespace {

using calc::Field;

constexpr std::u16string_view Zero = u"0";

// A field that already shows "0" is left alone, so its selection and undo stay.
void ResetFields(WindowControls& window, std::initializer_list<Field> fields)
{
    calc::FieldTexts& texts = window.Texts();
    // The comparison is exact, so an empty text or "00" is also rewritten to "0".
    for (Field field : fields)
        if (texts.Text(field) != Zero)
            texts.SetText(field, Zero);
}

}  // namespace

void Calculate(WindowControls& window)
{
    calc::CalculateDamage(window.Texts(), window.ShowMessage());
}

void ResetAll(WindowControls& window)
{
    ResetFields(window, {Field::edt1, Field::edt2, Field::edt3, Field::edt4, Field::edt5, Field::edt6,
                         Field::edt7, Field::edt8, Field::edt9, Field::edt10, Field::edt11, Field::edt12});
}

void ResetAllButWeapon(WindowControls& window)
{
    // Leaves out edt1 and edt2, which keep their texts; like ResetAll, it does not touch the
    // result labels.
    ResetFields(window, {Field::edt3, Field::edt4, Field::edt5, Field::edt6, Field::edt7, Field::edt8,
                         Field::edt9, Field::edt10, Field::edt11, Field::edt12});
}

void SelectField(WindowControls& window, calc::Field field)
{
    window.SelectAll(field);
}

}  // namespace commands
