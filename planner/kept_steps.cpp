#include "planner/kept_steps.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "commands/field_controls.hpp"
#include "planner/build_link.hpp"
#include "planner/json_text.hpp"

namespace planner {
namespace {

using Members = std::vector<std::pair<std::u16string, std::u16string>>;

// The name a row's step is stored under: its first field's, "edt3".
std::u16string StepName(std::size_t row)
{
    const std::string_view control = commands::ControlOf(Quantities()[row].first);
    return std::u16string(control.begin(), control.end());
}

// The members as they stand; a stored text that is no object at all is kept whole, as a string
// under the empty name, which no row has.
Members MembersOf(std::u16string_view stored)
{
    if (stored.find_first_not_of(u" \t\n\r") == std::u16string_view::npos)
        return {};
    const std::optional<std::vector<JsonMember>> members = JsonObjectMembers(stored);
    if (!members)
        return {{u"", JsonString(stored)}};
    Members kept;
    for (const JsonMember& member : *members)
        kept.emplace_back(member.name, std::u16string(member.value));
    return kept;
}

}  // namespace

KeptSteps ReadKeptSteps(std::u16string_view stored)
{
    KeptSteps steps;
    const Members members = MembersOf(stored);
    for (std::size_t row = 0; row < QuantityCount; ++row) {
        const std::u16string name = StepName(row);
        // The last of a name counts, as in JSON.parse.
        const auto last =
            std::find_if(members.rbegin(), members.rend(), [&](const auto& m) { return m.first == name; });
        if (last == members.rend())
            continue;
        std::optional<std::u16string> step = JsonStringValue(last->second);
        if (step && FieldCanHold(Quantities()[row].first, *step))
            steps[row] = std::move(step);
    }
    return steps;
}

std::u16string WithKeptStep(std::u16string_view stored, std::size_t row, std::u16string_view step)
{
    const std::u16string name = StepName(row);
    Members members = MembersOf(stored);
    std::erase_if(members, [&](const auto& m) { return m.first == name; });
    members.emplace_back(name, JsonString(step));
    return JsonObject(members);
}

}  // namespace planner
