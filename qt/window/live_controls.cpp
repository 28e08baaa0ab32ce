/*
 * Gives the calculation code one way to read, write and select fields by their calc::Field value.
 * Values with a QLineEdit in the array go to that widget; for the others Text and SetText use the
 * callbacks given at construction.
 */
#include "qt/window/live_controls.hpp"

#include <QLineEdit>

LiveControls::LiveControls(std::array<QLineEdit*, 12> fields, ResultText resultText,
                           SetResultText setResultText, calc::MessageSink showMessage)
    : fields_(fields),
      resultText_(std::move(resultText)),
      setResultText_(std::move(setResultText)),
      showMessage_(std::move(showMessage))
{
}

// Null stands for both an index past the array and an empty slot; Text and SetText then turn to
// the callbacks, and SelectAll does nothing.
QLineEdit* LiveControls::FieldControl(calc::Field field) const
{
    const auto index = static_cast<std::size_t>(field);
    return index < fields_.size() ? fields_[index] : nullptr;
}

void LiveControls::SelectAll(calc::Field field)
{
    if (QLineEdit* edit = FieldControl(field))
        edit->selectAll();  // leaves the caret at the end
}

std::u16string LiveControls::Text(calc::Field field) const
{
    if (QLineEdit* edit = FieldControl(field))
        return edit->text().toStdU16String();
    return resultText_(field).toStdU16String();
}

void LiveControls::SetText(calc::Field field, std::u16string_view text)
{
    const QString qtext = QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
    if (QLineEdit* edit = FieldControl(field))
        edit->setText(qtext);
    else
        setResultText_(field, qtext);
}
