/*
 * Wraps the system's accessible object of a control and answers the control's name from a stored
 * string. Create obtains the system object and hands its reference to the wrapper, which keeps it
 * until its own count falls to zero. Calls about the control's name and its window, and the
 * reference counting, are answered here; the other IAccessible and IDispatch calls go to the
 * system object with their arguments unchanged.
 */
#include "win32/window/named_accessible.hpp"

namespace {

// CHILDID_SELF is 0, so the type has to be checked as well: an empty variant must not pass for the
// control itself.
bool IsSelf(const VARIANT& child)
{
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

}  // namespace

NamedAccessible* NamedAccessible::Create(const AccessibilityLibrary& library, HWND control, std::wstring name)
{
    // A null pointer counts as failure even when the call reports success, because the forwarding
    // methods use standard_ without checking it.
    IAccessible* standard = nullptr;
    if (FAILED(library.createStdAccessibleObject(control, OBJID_CLIENT, AccessibleInterfaceId,
                                                 reinterpret_cast<void**>(&standard))) ||
        !standard)
        return nullptr;
    return new NamedAccessible(library, control, standard, std::move(name));
}

NamedAccessible::NamedAccessible(const AccessibilityLibrary& library, HWND control, IAccessible* standard,
                                 std::wstring name)
    : library_(&library), control_(control), standard_(standard), name_(std::move(name))
{
}

// Gives back the reference Create obtained. The destructor is private and runs from Release, so an
// instance must live on the heap and never on the stack.
NamedAccessible::~NamedAccessible()
{
    standard_->Release();
}

HRESULT NamedAccessible::QueryInterface(REFIID id, void** object)
{
    if (!object)
        return E_POINTER;
    // Both bases derive from IUnknown, so a cast has to name one of them. IUnknown is answered
    // through IAccessible each time, since COM clients compare that pointer to tell whether two
    // interfaces belong to one object.
    if (IsEqualIID(id, IID_IUnknown) || IsEqualIID(id, IID_IDispatch) || IsEqualIID(id, AccessibleInterfaceId))
        *object = static_cast<IAccessible*>(this);
    else if (IsEqualIID(id, IID_IOleWindow))
        *object = static_cast<IOleWindow*>(this);
    else {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // The pointer handed out carries a reference of its own, which the client gives back with
    // Release.
    AddRef();
    return S_OK;
}

ULONG NamedAccessible::AddRef()
{
    return static_cast<ULONG>(InterlockedIncrement(&references_));
}

// The count is kept in a local because references_ is gone once the object has deleted itself.
ULONG NamedAccessible::Release()
{
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0)
        delete this;
    return static_cast<ULONG>(left);
}

// The stored name belongs to the control itself; any other child identifier is passed on to the
// system object. The client gets a newly allocated string, which it must free, so name_ is never
// exposed.
HRESULT NamedAccessible::get_accName(VARIANT child, BSTR* name)
{
    if (!IsSelf(child))
        return standard_->get_accName(child, name);
    if (!name)
        return E_POINTER;
    *name = library_->sysAllocStringLen(name_.data(), static_cast<UINT>(name_.size()));
    return *name ? S_OK : E_OUTOFMEMORY;
}

// IOleWindow lets a client get from the object back to its window; the handle is handed out as it
// is and carries no reference.
HRESULT NamedAccessible::GetWindow(HWND* window)
{
    if (!window)
        return E_POINTER;
    *window = control_;
    return S_OK;
}

HRESULT NamedAccessible::ContextSensitiveHelp(BOOL) { return E_NOTIMPL; }

// The rest is the system object's.
HRESULT NamedAccessible::GetTypeInfoCount(UINT* count) { return standard_->GetTypeInfoCount(count); }
HRESULT NamedAccessible::GetTypeInfo(UINT index, LCID locale, ITypeInfo** info)
{
    return standard_->GetTypeInfo(index, locale, info);
}
HRESULT NamedAccessible::GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale, DISPID* ids)
{
    return standard_->GetIDsOfNames(id, names, count, locale, ids);
}
HRESULT NamedAccessible::Invoke(DISPID member, REFIID id, LCID locale, WORD flags, DISPPARAMS* parameters,
                                VARIANT* result, EXCEPINFO* exception, UINT* argumentError)
{
    return standard_->Invoke(member, id, locale, flags, parameters, result, exception, argumentError);
}
HRESULT NamedAccessible::get_accParent(IDispatch** parent) { return standard_->get_accParent(parent); }
HRESULT NamedAccessible::get_accChildCount(LONG* count) { return standard_->get_accChildCount(count); }
HRESULT NamedAccessible::get_accChild(VARIANT child, IDispatch** object) { return standard_->get_accChild(child, object); }
HRESULT NamedAccessible::get_accValue(VARIANT child, BSTR* value) { return standard_->get_accValue(child, value); }
HRESULT NamedAccessible::get_accDescription(VARIANT child, BSTR* description)
{
    return standard_->get_accDescription(child, description);
}
HRESULT NamedAccessible::get_accRole(VARIANT child, VARIANT* role) { return standard_->get_accRole(child, role); }
HRESULT NamedAccessible::get_accState(VARIANT child, VARIANT* state) { return standard_->get_accState(child, state); }
HRESULT NamedAccessible::get_accHelp(VARIANT child, BSTR* help) { return standard_->get_accHelp(child, help); }
HRESULT NamedAccessible::get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic)
{
    return standard_->get_accHelpTopic(file, child, topic);
}
HRESULT NamedAccessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut)
{
    return standard_->get_accKeyboardShortcut(child, shortcut);
}
HRESULT NamedAccessible::get_accFocus(VARIANT* child) { return standard_->get_accFocus(child); }
HRESULT NamedAccessible::get_accSelection(VARIANT* children) { return standard_->get_accSelection(children); }
HRESULT NamedAccessible::get_accDefaultAction(VARIANT child, BSTR* action)
{
    return standard_->get_accDefaultAction(child, action);
}
HRESULT NamedAccessible::accSelect(LONG flags, VARIANT child) { return standard_->accSelect(flags, child); }
HRESULT NamedAccessible::accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child)
{
    return standard_->accLocation(left, top, width, height, child);
}
HRESULT NamedAccessible::accNavigate(LONG direction, VARIANT start, VARIANT* end)
{
    return standard_->accNavigate(direction, start, end);
}
HRESULT NamedAccessible::accHitTest(LONG x, LONG y, VARIANT* child) { return standard_->accHitTest(x, y, child); }
HRESULT NamedAccessible::accDoDefaultAction(VARIANT child) { return standard_->accDoDefaultAction(child); }
// name_ stays as it was given at creation: a name set by a client goes to the system object and
// does not change what get_accName returns for the control.
HRESULT NamedAccessible::put_accName(VARIANT child, BSTR name) { return standard_->put_accName(child, name); }
HRESULT NamedAccessible::put_accValue(VARIANT child, BSTR value) { return standard_->put_accValue(child, value); }
