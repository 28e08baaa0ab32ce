#pragma once

#include <optional>
#include <string_view>

#include "planner/kept_builds.hpp"

namespace planner {

// One page's or window's changes to the kept builds, each made on the stored text as read just
// then. The undo of the last change that was written is offered until the next change is
// written; a change the store refused leaves the earlier undo in place, and a new session (a
// reload) starts with none.
class KeptSession {
public:
    KeptChange Save(std::u16string_view stored, std::u16string_view typedName, const BuildTexts& texts,
                    const LocalTime& now);
    KeptChange Delete(std::u16string_view stored, std::u16string_view name);
    // None when there is nothing to undo.
    std::optional<KeptChange> Undo(std::u16string_view stored);

    // The front end wrote the last change's text.
    void Written();
    // The store refused it: what to show instead.
    KeptChange WriteFailed(std::u16string_view stored);

    bool CanUndo() const { return undo_.has_value(); }

private:
    KeptChange Pending(KeptChange change);

    std::optional<KeptUndo> undo_;
    std::optional<KeptUndo> pending_;
};

}  // namespace planner
