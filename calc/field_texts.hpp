#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace calc {

// The twelve input fields and the four result labels that the calculation reads and writes.
enum class Field { edt1, edt2, edt3, edt4, edt5, edt6, edt7, edt8, edt9, edt10, edt11, edt12, lbl17, lbl18, lbl21, lbl29 };

inline constexpr std::size_t FieldCount = 16;

// The texts the calculation works on. A write takes effect at once: a later read in the
// same run sees it, and it stays when a later step fails.
class FieldTexts {
public:
    virtual ~FieldTexts() = default;
    virtual std::u16string Text(Field field) const = 0;
    virtual void SetText(Field field, std::u16string_view text) = 0;
};

// A plain record of the sixteen texts, each "0" to begin with, as in a new window.
class MemoryFieldTexts : public FieldTexts {
public:
    MemoryFieldTexts();
    std::u16string Text(Field field) const override;
    void SetText(Field field, std::u16string_view text) override;

private:
    std::array<std::u16string, FieldCount> texts_;
};

// Shows one message to the user; may block until it is dismissed.
using MessageSink = std::function<void(std::u16string_view)>;

}  // namespace calc
