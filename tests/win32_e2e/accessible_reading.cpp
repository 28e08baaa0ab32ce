/*
 * Reads names, values and boxes from MSAA objects by two routes: from whatever object answers at a
 * screen point, or from one window's client object through its own hit test. Both give an object
 * plus a child id, which must be passed on together. Interface pointers are released before each
 * reading function returns; only HeldAccessible keeps its two until destruction.
 */
#include "accessible_reading.hpp"

#include <oleacc.h>

namespace e2e {
namespace {

// IAccessible's interface id, written out: in a static mingw-w64 link the import library's
// IID_IAccessible resolves to an import thunk instead of the GUID.
constexpr GUID AccessibleInterface = {0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

using Property = HRESULT (STDMETHODCALLTYPE IAccessible::*)(VARIANT, BSTR*);

std::optional<std::wstring> Read(IAccessible* object, VARIANT child, Property property)
{
    BSTR text = nullptr;
    const HRESULT result = (object->*property)(child, &text);
    // Compared with S_OK instead of tested with FAILED, because S_FALSE, MSAA's answer for a
    // property the object lacks, is a success code. S_OK with a null string becomes an empty text.
    if (result != S_OK)
        return std::nullopt;
    std::wstring value = text ? std::wstring(text, SysStringLen(text)) : std::wstring();
    SysFreeString(text);
    return value;
}

std::optional<std::wstring> PropertyAt(POINT screen, Property property)
{
    IAccessible* object = nullptr;
    VARIANT child;
    VariantInit(&child);
    if (FAILED(AccessibleObjectFromPoint(screen, &object, &child)) || !object)
        return std::nullopt;
    // The object may be a container answering for a simple element, so the child id decides whose
    // property is read. The text is copied out before the object is released.
    auto value = Read(object, child, property);
    object->Release();
    VariantClear(&child);
    return value;
}

// `window`'s own client object, or nullptr when it gives none.
IAccessible* ClientObject(HWND window)
{
    IAccessible* client = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), AccessibleInterface,
                                          reinterpret_cast<void**>(&client))))
        return nullptr;
    return client;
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

// Calls `read` with the object that `window`'s client object finds at `screen` and the child id
// to ask it about.
template <class Result, class Read>
std::optional<Result> HitInWindow(HWND window, POINT screen, Read read)
{
    IAccessible* client = ClientObject(window);
    if (!client)
        return std::nullopt;
    VARIANT hit;
    VariantInit(&hit);
    std::optional<Result> result;
    if (client->accHitTest(screen.x, screen.y, &hit) == S_OK) {
        // A hit is either a number, meaning the client itself or a simple child that the client
        // answers for, or a child object of its own, which is then asked about itself. With any
        // other answer the result stays empty.
        if (hit.vt == VT_I4) {
            result = read(client, hit);
        } else if (hit.vt == VT_DISPATCH && hit.pdispVal) {
            IAccessible* object = nullptr;
            if (SUCCEEDED(hit.pdispVal->QueryInterface(AccessibleInterface, reinterpret_cast<void**>(&object)))) {
                VARIANT self;
                VariantInit(&self);
                self.vt = VT_I4;
                self.lVal = CHILDID_SELF;
                result = read(object, self);
                object->Release();
            }
        }
    }
    // Releases the dispatch pointer inside the hit; the reference gained by QueryInterface is
    // separate and already released above.
    VariantClear(&hit);
    client->Release();
    return result;
}

std::optional<std::wstring> AccessibleNameInWindowAt(HWND window, POINT screen)
{
    return HitInWindow<std::wstring>(window, screen, [](IAccessible* object, VARIANT child) {
        // A hit object without a name gives an empty text, so nullopt is left to mean that nothing
        // was hit.
        return Read(object, child, &IAccessible::get_accName).value_or(L"");
    });
}

HeldAccessible::~HeldAccessible()
{
    if (dispatch_)
        dispatch_->Release();
    if (accessible_)
        accessible_->Release();
}

bool HeldAccessible::Hold(HWND window)
{
    IAccessible* accessible = ClientObject(window);
    if (!accessible)
        return false;
    IDispatch* dispatch = nullptr;
    if (FAILED(accessible->QueryInterface(__uuidof(IDispatch), reinterpret_cast<void**>(&dispatch))) || !dispatch) {
        accessible->Release();
        return false;
    }
    // Stored only once both interfaces are in hand, so a failed attempt leaves the members null
    // and can be repeated.
    accessible_ = accessible;
    dispatch_ = dispatch;
    return true;
}

std::optional<RECT> AccessibleBoxInWindowAt(HWND window, POINT screen)
{
    return HitInWindow<RECT>(window, screen, [](IAccessible* object, VARIANT child) {
        long left = 0, top = 0, width = 0, height = 0;
        object->accLocation(&left, &top, &width, &height, child);
        // Turns a size into edges: left 100 and width 50 give right 150.
        return RECT{left, top, left + width, top + height};
    });
}

}  // namespace e2e
