/*
 * Turns a link's fragment into builds, and perhaps an item list, with a status line, or into a
 * status alone. The fragment's form picks one of two readers, and each answers with either its
 * content or a reason for refusing. Both refusals leave through Refused, so a refused link never
 * carries builds or items.
 */
#include "planner/link_opening.hpp"

#include <variant>

#include "planner/item_link.hpp"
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
    // Reached only by a value outside the enumerators.
    return "refused-form";
}

LinkOpening Refused(std::u16string status)
{
    return {std::nullopt, std::nullopt, std::move(status)};
}

}  // namespace

std::optional<LinkOpening> OpenLink(std::u16string_view fragment, const calc::TFormatSettings& settings)
{
    if (fragment.empty())
        return std::nullopt;
    const std::u16string opened(PlannerTextOf("link-opened"));
    if (IsItemsLinkFragment(fragment)) {
        std::variant<LinkedItems, std::u16string> read = ReadItemsLinkFragment(fragment, settings);
        // This reader words its own refusal, so the text passes through as it is; the other
        // reader's Refusal needs a key first.
        if (auto* refusal = std::get_if<std::u16string>(&read))
            return Refused(std::move(*refusal));
        LinkedItems& linked = std::get<LinkedItems>(read);
        return LinkOpening{LinkedBuilds{std::move(linked.a), std::move(linked.b)}, std::move(linked.items), opened};
    }
    std::variant<LinkedBuilds, Refusal> read = ReadLinkFragment(fragment);
    if (auto* builds = std::get_if<LinkedBuilds>(&read))
        return LinkOpening{std::move(*builds), std::nullopt, opened};
    return Refused(std::u16string(PlannerTextOf(RefusalKey(std::get<Refusal>(read)))));
}

}  // namespace planner
