#pragma once

#include <windows.h>
#include <oleacc.h>

// The few functions of oleacc.dll and oleaut32.dll the window's accessible object needs. They are
// loaded when a client first asks for that object rather than imported: loading the two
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
