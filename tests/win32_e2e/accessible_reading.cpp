#include "accessible_reading.hpp"

#include <oleacc.h>

namespace e2e {
namespace {

using Property = HRESULT (STDMETHODCALLTYPE IAccessible::*)(VARIANT, BSTR*);

std::optional<std::wstring> PropertyAt(POINT screen, Property property)
{
    IAccessible* object = nullptr;
    VARIANT child;
    VariantInit(&child);
    if (FAILED(AccessibleObjectFromPoint(screen, &object, &child)) || !object)
        return std::nullopt;
    BSTR text = nullptr;
    const HRESULT result = (object->*property)(child, &text);
    object->Release();
    VariantClear(&child);
    if (result != S_OK)
        return std::nullopt;
    std::wstring value = text ? std::wstring(text, SysStringLen(text)) : std::wstring();
    SysFreeString(text);
    return value;
}

}  // namespace

std::optional<std::wstring> AccessibleNameAt(POINT screen)
{
    return PropertyAt(screen, &IAccessible::get_accName);
}

std::optional<std::wstring> AccessibleValueAt(POINT screen)
{
    return PropertyAt(screen, &IAccessible::get_accValue);
}

}  // namespace e2e
