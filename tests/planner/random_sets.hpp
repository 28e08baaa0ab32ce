/*
 * Generates reproducible random input for tests that compare calculating from texts with
 * calculating from ready-made operands. Draw picks a separator, then gives each field a text and
 * an operand made from the same value. The text helpers read that separator from a member, so it
 * has to be set before they run. All draws come from one engine, so adding or reordering a draw
 * changes every later set for the same seed.
 */
#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <random>
#include <string>

#include "calc/field_texts.hpp"
#include "calc/format_settings.hpp"
#include "planner/build_texts.hpp"
#include "planner/exact_decimal.hpp"
#include "planner/field_operands.hpp"
#include "planner/field_values.hpp"

// Random sets of texts, each field drawn from everyday figures, signs, fractions, exponent forms,
// texts that are not numbers and figures at the edges of the ranges, with "." or "," as the
// separator. A field's text is sometimes an exact decimal's, the sum of two drawn texts, which the
// set path converts from the decimal.
class RandomSets {
public:
    explicit RandomSets(uint64_t seed) : random_(seed) {}

    // texts[i] and operands[i] describe the same field, and the texts are to be read with these
    // settings.
    struct Set {
        calc::TFormatSettings settings;
        planner::BuildTexts texts;
        planner::FieldOperands operands;
    };

    Set Draw()
    {
        Set set;
        separator_ = Chance(0.3) ? u',' : u'.';
        set.settings.DecimalSeparator = separator_;
        for (std::size_t i = 0; i < planner::InputCount; ++i) {
            const calc::Field field = planner::InputField(i);
            std::u16string text = FieldText(field);
            planner::FieldValue value = planner::ValueOf(text, set.settings);
            // Both texts must read as numbers before either is made an ExactDecimal; otherwise the
            // first text stands alone.
            if (value && Chance(0.3)) {
                const std::u16string step = FieldText(field);
                if (planner::ValueOf(step, set.settings)) {
                    const planner::ExactDecimal sum = planner::ExactDecimal::Of(text, set.settings) + planner::ExactDecimal::Of(step, set.settings);
                    // Text and value are replaced together so that they stay the same number: 12.5
                    // and 3 give the text 15.5 and the value of that sum.
                    text = sum.Text(separator_);
                    value = planner::ValueOf(sum);
                }
            }
            set.texts[i] = text;
            set.operands[i] = planner::OperandOf(field, value);
        }
        return set;
    }

private:
    bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    // Leading zeros can occur, and a count of 0 gives an empty text, which Number uses for an
    // exponent without digits.
    std::u16string Digits(int count)
    {
        std::u16string digits;
        for (int i = 0; i < count; ++i)
            digits += static_cast<char16_t>(u'0' + Between(0, 9));
        return digits;
    }

    // A whole number of 1 to `length` digits, so that small and large magnitudes are alike.
    std::u16string Whole(int length) { return Digits(Between(1, length)); }

    std::u16string Number(int length)
    {
        // Cases 0 to 5 come up one time in ten each, and plain whole digits the remaining four.
        // Case 4 can end in a bare "e", as in "42.7e".
        switch (Between(0, 9)) {
        case 0: return Whole(length) + separator_ + Digits(Between(1, 3));
        case 1: return separator_ + Digits(Between(1, 3));
        case 2: return Whole(length) + separator_;
        case 3: return Whole(2) + (Chance(0.5) ? u"e" : u"E") + (Chance(0.5) ? u"-" : u"+") + Digits(1);
        case 4: return Whole(2) + separator_ + Digits(1) + u"e" + Digits(Between(0, 1));
        case 5: return std::u16string(u"  ") + Whole(length) + u" ";
        default: return Whole(length);
        }
    }

    std::u16string Wild()
    {
        static const std::u16string texts[] = {
            u"",      u"abc",    u"- 5",    u"E5",    u"1e300", u"1e4932", u"1e4933", u"1e-5000", u"1e-4945", u"9e18",
            u"1e19",  u"-1e19",  u"1e15",   u"+",     u"-0",    u"0",      u"1 000",  u"5e",      u"-1e4000", u"1e17"};
        std::u16string text = texts[Between(0, std::size(texts) - 1)];
        // One time in five the drawn text is dropped for one such as "12,5" while the separator is
        // a point.
        if (Chance(0.2))
            text = Whole(2) + (separator_ == u'.' ? u',' : u'.') + Whole(1);  // the other separator
        return text;
    }

    std::u16string FieldText(calc::Field field)
    {
        static const std::array<int, planner::InputCount> lengths = {5, 5, 6, 5, 5, 5, 4, 4, 5, 5, 4, 4};
        const int length = lengths[planner::InputIndex(field)];
        if (field == calc::Field::edt9) {
            // These gather around 0 and 100, on both sides of each, and the 100.5 below adds a
            // fraction just past the top.
            static const std::u16string chances[] = {u"150", u"100", u"-5", u"-0", u"0", u"101", u"1e3", u"x", u"-1e-3"};
            if (Chance(0.4))
                return chances[Between(0, std::size(chances) - 1)];
            if (Chance(0.1))
                return std::u16string(u"100") + separator_ + u"5";
        }
        // The rate is low because one bad text can spoil a whole set: at 0.015, ten fields all
        // avoid Wild about 86% of the time.
        if (Chance(field == calc::Field::edt9 || field == calc::Field::edt10 ? 0.08 : 0.015))
            return Wild();
        const std::u16string number = Number(length);
        // The minus goes before any leading spaces, so a padded number becomes "-  42 ", a sign
        // parted from its digits.
        return Chance(0.1) ? std::u16string(u"-") + number : number;
    }

    std::mt19937_64 random_;
    char16_t separator_ = u'.';
};
