/*
 * Disables the calling thread's other usable top-level windows for as long as a guard object
 * lives. The constructor gathers them through an enumeration callback before it disables any; the
 * destructor enables just that recorded set.
 */
#include "win32/shell/program_modality.hpp"

#include <utility>

namespace {

struct Search {
    HWND owner;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectOthers(HWND window, LPARAM lParam)
{
    auto& search = *reinterpret_cast<Search*>(lParam);
    // Windows that are already disabled are left out, so the destructor does not enable one that
    // something else had disabled.
    if (window != search.owner && IsWindowVisible(window) && IsWindowEnabled(window))
        search.found.push_back(window);
    return TRUE;
}

}  // namespace

ProgramModality::ProgramModality(HWND owner)
{
    Search search{owner, {}};
    EnumThreadWindows(GetCurrentThreadId(), CollectOthers, reinterpret_cast<LPARAM>(&search));
    disabled_ = std::move(search.found);
    for (HWND window : disabled_)
        EnableWindow(window, FALSE);
}

ProgramModality::~ProgramModality()
{
    // A recorded window may have been destroyed in the meantime.
    for (HWND window : disabled_)
        if (IsWindow(window))
            EnableWindow(window, TRUE);
}

HWND DialogOwner(HWND fallback)
{
    HWND active = GetActiveWindow();
    return active ? active : fallback;
}
