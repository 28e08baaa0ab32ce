/*
 * Turns a part's report into one JSON object and reads such a text back. The reader splits the
 * object into its members' texts, finds each by name, and converts it with WholeOf, BoolOf or
 * SetOf, which give none for a text they do not take. The first none ends the read, so a caller
 * gets a filled report or nothing, never a partly read one.
 */
#include "web/part_report_json.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "planner/json_text.hpp"

namespace web {
namespace {

// The report's fields, in the order they are written.
constexpr std::string_view Best = "best";
constexpr std::string_view Settled = "settled";
constexpr std::string_view Weighed = "weighed";
constexpr std::string_view Failed = "failed";
constexpr std::string_view Finished = "finished";
constexpr std::string_view Stopped = "stopped";

// A count or an index as plain digits, exact for every 64-bit value (a double is not).
Json Whole(std::uint64_t value)
{
    const std::string digits = std::to_string(value);
    return Json(digits.begin(), digits.end());
}

// Takes only the form Whole writes: "0" and "70" pass, while an empty text, "07", "-1" and "1.0"
// give none.
std::optional<std::uint64_t> WholeOf(std::u16string_view text)
{
    if (text.empty() || (text.size() > 1 && text.front() == u'0'))
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char16_t c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const auto digit = static_cast<std::uint64_t>(c - u'0');
        // Tested before the multiplication, since unsigned overflow would wrap unnoticed. With
        // value 1844674407370955161 a digit of 5 still fits, giving the 64-bit maximum; a digit of
        // 6 lowers the limit to 1844674407370955160 and is refused.
        if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

std::optional<bool> BoolOf(std::u16string_view text)
{
    if (text == u"true")
        return true;
    if (text == u"false")
        return false;
    return std::nullopt;
}

std::optional<planner::SetChoice> SetOf(std::u16string_view text)
{
    const auto elements = planner::JsonArrayElements(text);
    if (!elements)
        return std::nullopt;
    planner::SetChoice set;
    for (const std::u16string_view element : *elements) {
        const std::optional<std::uint64_t> index = WholeOf(element);
        // Where size_t has 32 bits, the cast below would turn 4294967296 into index 0.
        if (!index || *index > std::numeric_limits<std::size_t>::max())
            return std::nullopt;
        set.push_back(static_cast<std::size_t>(*index));
    }
    return set;
}

}  // namespace

Json PartReportJson(const planner::PartReport& report)
{
    return JsonObject({
        {Best, JsonArray(report.best, [](const planner::SetChoice& set) { return JsonArray(set, Whole); })},
        {Settled, Whole(report.settled)},
        {Weighed, Whole(report.weighed)},
        {Failed, Whole(report.failed)},
        {Finished, JsonBool(report.finished)},
        {Stopped, JsonBool(report.stopped)},
    });
}

std::optional<planner::PartReport> ReadPartReport(std::u16string_view text)
{
    const auto members = planner::JsonObjectMembers(text);
    // Six members here and six different names found below together rule out an unknown or a
    // repeated name. A new field must raise this count too.
    if (!members || members->size() != 6)
        return std::nullopt;
    const auto value = [&](std::string_view name) -> std::optional<std::u16string_view> {
        // Compares char16_t with char unit by unit, which holds because the names are ASCII.
        // Passing both ends makes a longer or shorter name differ.
        for (const planner::JsonMember& member : *members)
            if (std::equal(member.name.begin(), member.name.end(), name.begin(), name.end()))
                return member.value;
        return std::nullopt;
    };
    const auto best = value(Best);
    const auto settled = value(Settled);
    const auto weighed = value(Weighed);
    const auto failed = value(Failed);
    const auto finished = value(Finished);
    const auto stopped = value(Stopped);
    if (!best || !settled || !weighed || !failed || !finished || !stopped)
        return std::nullopt;
    planner::PartReport report;
    const auto sets = planner::JsonArrayElements(*best);
    if (!sets)
        return std::nullopt;
    for (const std::u16string_view element : *sets) {
        std::optional<planner::SetChoice> set = SetOf(element);
        if (!set)
            return std::nullopt;
        report.best.push_back(std::move(*set));
    }
    const auto settledCount = WholeOf(*settled);
    const auto weighedCount = WholeOf(*weighed);
    const auto failedCount = WholeOf(*failed);
    const auto isFinished = BoolOf(*finished);
    const auto isStopped = BoolOf(*stopped);
    // Asks whether each value was read, not what it is: a count of 0 or a false passes.
    if (!settledCount || !weighedCount || !failedCount || !isFinished || !isStopped)
        return std::nullopt;
    report.settled = *settledCount;
    report.weighed = *weighedCount;
    report.failed = *failedCount;
    report.finished = *isFinished;
    report.stopped = *isStopped;
    return report;
}

}  // namespace web
