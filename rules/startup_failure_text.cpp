/*
 * Builds the failure text by appending its parts in reading order.
 */
#include "rules/startup_failure_text.hpp"

#include "rules/full_stop.hpp"

namespace rules {
namespace {

// Upper-case hexadecimal, as wide as a pointer.
std::u16string Hexadecimal(std::uintptr_t value)
{
    // Two digits per byte; positions the loop finds no value for stay zero.
    std::u16string digits(2 * sizeof value, u'0');
    // Fills from the right, lowest four bits first: 0x1F writes F last in the string and 1 before
    // it.
    for (auto at = digits.rbegin(); at != digits.rend(); ++at, value >>= 4)
        *at = u"0123456789ABCDEF"[value & 0xF];
    return digits;
}

}  // namespace

std::u16string StartupFailureText(const ErrorDescription& error, std::u16string_view moduleName,
                                  std::uintptr_t codeAddress)
{
    std::u16string text = u"Exception ";
    text += error.className;
    text += u" in module ";
    text += moduleName;
    text += u" at ";
    text += Hexadecimal(codeAddress);
    text += u".\n";
    // An empty message leaves the second line empty.
    text += EndingInFullStop(error.message);
    return text;
}

}  // namespace rules
