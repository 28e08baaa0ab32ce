/*
 * Resolves the accessibility functions at run time and gives callers one shared table of them. The
 * table is handed out complete or not at all, so users need to test just the table's pointer.
 */
#include "win32/window/accessibility_library.hpp"

#include <optional>

namespace {

template <typename Function>
bool Find(HMODULE library, const char* name, Function& function)
{
    // The target type is deduced from the table's member, so the cast follows that member's
    // declaration.
    function = reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
    return function != nullptr;
}

std::optional<AccessibilityLibrary> Load()
{
    // Kept loaded for the rest of the process: objects handed out to clients call into them.
    HMODULE oleacc = LoadLibraryW(L"oleacc.dll");
    HMODULE oleaut32 = LoadLibraryW(L"oleaut32.dll");
    AccessibilityLibrary library{};
    if (oleacc && oleaut32 && Find(oleacc, "LresultFromObject", library.lresultFromObject) &&
        Find(oleacc, "CreateStdAccessibleObject", library.createStdAccessibleObject) &&
        Find(oleacc, "AccessibleObjectFromWindow", library.accessibleObjectFromWindow) &&
        Find(oleaut32, "SysAllocStringLen", library.sysAllocStringLen))
        return library;
    return std::nullopt;
}

}  // namespace

const AccessibilityLibrary* LoadAccessibilityLibrary()
{
    // Initialised once, even if threads race for the first call; a failed load is remembered too
    // and not tried again.
    static const std::optional<AccessibilityLibrary> library = Load();
    return library ? &*library : nullptr;
}
