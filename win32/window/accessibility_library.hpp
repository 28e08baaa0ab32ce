#pragma once

#include <windows.h>
#include <oleacc.h>

// IAccessible's identifier, defined here: in a static mingw-w64 link the import library's
// IID_IAccessible resolves to an import thunk instead of the GUID.
inline constexpr GUID AccessibleInterfaceId{0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

// The few functions of oleacc.dll and oleaut32.dll that the accessible objects of the window and
// its fields need. They are loaded when a client first asks for an object rather than imported:
// loading the two
// libraries and what they pull in (ole32, rpcrt4, ...) at every start delays the first window,
// and most starts never meet an accessibility client.
struct AccessibilityLibrary {
    decltype(&::LresultFromObject) lresultFromObject;
    decltype(&::CreateStdAccessibleObject) createStdAccessibleObject;
    decltype(&::AccessibleObjectFromWindow) accessibleObjectFromWindow;
    decltype(&::SysAllocStringLen) sysAllocStringLen;
};

// Loads the libraries on the first call; null, then and on every later call, when the system
// lacks one of them or one of the functions.
const AccessibilityLibrary* LoadAccessibilityLibrary();
