#include "planner/link_opening.hpp"

#include <variant>

#include "planner/planner_texts.hpp"

namespace planner {
namespace {

std::string_view RefusalKey(Refusal refusal)
{
    switch (refusal) {
    case Refusal::TooLong: return "refused-too-long";
    case Refusal::NotALink: return "refused-form";
    case Refusal::BrokenEscape: return "refused-escape";
    case Refusal::NotHeld: return "refused-text";
    }
    return "refused-form";
}

}  // namespace

std::optional<LinkOpening> OpenLink(std::u16string_view fragment)
{
    if (fragment.empty())
        return std::nullopt;
    std::variant<LinkedBuilds, Refusal> read = ReadLinkFragment(fragment);
    if (auto* builds = std::get_if<LinkedBuilds>(&read))
        return LinkOpening{std::move(*builds), std::u16string(PlannerTextOf("link-opened"))};
    return LinkOpening{std::nullopt, std::u16string(PlannerTextOf(RefusalKey(std::get<Refusal>(read))))};
}

}  // namespace planner
