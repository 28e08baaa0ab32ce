/*
 * Supplies the worked example's entries, optionally with one changed, and types them into the
 * calculator in list order.
 */
#include "worked_example.hpp"

#include "calculator.hpp"

namespace e2e {

std::vector<Entry> WorkedExampleWith(std::string_view field, std::wstring_view text)
{
    std::vector<Entry> entries(WorkedExample.begin(), WorkedExample.end());
    // An unknown field name changes nothing. Entries only view `text`, so its characters must
    // outlive the returned list.
    for (auto& entry : entries)
        if (entry.control == field)
            entry.text = text;
    return entries;
}

void EnterAll(const Calculator& calculator, const std::vector<Entry>& entries)
{
    for (const auto& entry : entries)
        calculator.Enter(entry.control, entry.text);
}

}  // namespace e2e
