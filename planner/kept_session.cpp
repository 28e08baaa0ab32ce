/*
 * Holds back the undo of each change until the front end reports on the write: Save, Delete and
 * Undo leave it in pending_, Written moves it to undo_, and WriteFailed drops it.
 */
#include "planner/kept_session.hpp"

namespace planner {

KeptChange KeptSession::Pending(KeptChange change)
{
    pending_ = change.undo;
    return change;
}

KeptChange KeptSession::Save(std::u16string_view stored, std::u16string_view typedName, const BuildTexts& texts,
                             const LocalTime& now)
{
    return Pending(SaveBuild(stored, typedName, texts, now));
}

KeptChange KeptSession::Delete(std::u16string_view stored, std::u16string_view name)
{
    return Pending(DeleteBuild(stored, name));
}

std::optional<KeptChange> KeptSession::Undo(std::u16string_view stored)
{
    if (!undo_)
        return std::nullopt;
    KeptChange change = UndoKeptChange(stored, *undo_);
    change.undo.reset();  // an undo is not undone in turn
    return Pending(std::move(change));
}

void KeptSession::Written()
{
    // Overwrites even with none, so a plain save or an undo, once written, ends the earlier offer.
    undo_ = pending_;
    pending_.reset();
}

KeptChange KeptSession::WriteFailed(std::u16string_view stored)
{
    pending_.reset();
    return KeptWriteFailed(stored);
}

}  // namespace planner
