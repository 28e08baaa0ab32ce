/*
 * Presents the form's client area to assistive technology as an accessible object whose children
 * are the painted labels, then the child controls. Classify sorts a child identifier into form,
 * label, control or invalid, and the property methods answer accordingly: for labels from their
 * own data, for the form partly through the system's standard object. Controls are handed out as
 * objects of their own, so their name, role and state are not answered here. Detach cuts the
 * object off from the window while clients may still hold references.
 */
#include "win32/window/form_accessible.hpp"

#include "win32/wide.hpp"
#include "win32/window/painted_labels.hpp"

namespace {

// What VariantInit does, without importing oleaut32.dll for it.
void MakeEmpty(VARIANT* variant)
{
    variant->vt = VT_EMPTY;
}

// Child identifiers, roles and states all travel as VT_I4 variants.
VARIANT Number(LONG value)
{
    VARIANT variant;
    MakeEmpty(&variant);
    variant.vt = VT_I4;
    variant.lVal = value;
    return variant;
}

// Answers for a property without text: a null string and S_FALSE, which is a success code and not
// an error.
HRESULT Nothing(BSTR* result)
{
    if (!result)
        return E_POINTER;
    *result = nullptr;
    return S_FALSE;
}

}  // namespace

FormAccessible::FormAccessible(const AccessibilityLibrary& library, HWND form, const PaintedLabels& labels,
                               std::vector<HWND> controls)
    : library_(&library), form_(form), labels_(&labels), controls_(std::move(controls))
{
    library_->createStdAccessibleObject(form_, OBJID_CLIENT, AccessibleInterfaceId, reinterpret_cast<void**>(&standard_));
}

FormAccessible::~FormAccessible()
{
    Detach();
}

// Clearing form_ makes Classify answer Invalid from now on, which keeps the other methods away
// from labels_ and controls_. A second call does no harm, and the destructor relies on that.
void FormAccessible::Detach()
{
    form_ = nullptr;
    labels_ = nullptr;
    controls_.clear();
    if (standard_) {
        standard_->Release();
        standard_ = nullptr;
    }
}

HRESULT FormAccessible::QueryInterface(REFIID id, void** object)
{
    if (!object)
        return E_POINTER;
    // All three identifiers get the same pointer, which keeps the object's COM identity
    // consistent.
    if (IsEqualIID(id, IID_IUnknown) || IsEqualIID(id, IID_IDispatch) || IsEqualIID(id, AccessibleInterfaceId)) {
        *object = static_cast<IAccessible*>(this);
        // The caller gets a reference of its own and must release it.
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG FormAccessible::AddRef()
{
    return static_cast<ULONG>(InterlockedIncrement(&references_));
}

ULONG FormAccessible::Release()
{
    // The decrement's own result decides. Reading references_ again could touch an object that
    // another thread's release has already deleted, and the local copy can still be returned after
    // the deletion here.
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0)
        delete this;
    return static_cast<ULONG>(left);
}

// A count of zero announces no type information, in keeping with the E_NOTIMPL answers of the next
// three methods.
HRESULT FormAccessible::GetTypeInfoCount(UINT* count)
{
    if (!count)
        return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT FormAccessible::GetTypeInfo(UINT, LCID, ITypeInfo**) { return E_NOTIMPL; }
HRESULT FormAccessible::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }
HRESULT FormAccessible::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*)
{
    return E_NOTIMPL;
}

LONG FormAccessible::ChildCount() const
{
    // Reads labels_ unchecked, so a caller must first make sure that form_ is set; Detach clears
    // the two together.
    return static_cast<LONG>(labels_->All().size() + controls_.size());
}

// Identifiers count from 1, labels before controls. With 3 labels and 2 controls, 0 is the form, 1
// to 3 are labels, 4 and 5 are controls, and 6 is invalid. Any answer but Invalid also means that
// the object is still attached.
FormAccessible::Target FormAccessible::Classify(const VARIANT& child) const
{
    if (!form_ || child.vt != VT_I4)
        return Target::Invalid;
    if (child.lVal == CHILDID_SELF)
        return Target::Self;
    const auto labels = static_cast<LONG>(labels_->All().size());
    if (child.lVal >= 1 && child.lVal <= labels)
        return Target::Label;
    if (child.lVal > labels && child.lVal <= ChildCount())
        return Target::Control;
    return Target::Invalid;
}

std::size_t FormAccessible::LabelIndex(const VARIANT& child) const
{
    // Holds only for an identifier classified as Label: 1 gives index 0.
    return static_cast<std::size_t>(child.lVal - 1);
}

HWND FormAccessible::ControlOf(const VARIANT& child) const
{
    // With 3 labels, identifier 5 gives 5 - 1 - 3 = 1, the second control. An identifier not
    // classified as Control would wrap round in the unsigned subtraction or run past the end.
    return controls_[static_cast<std::size_t>(child.lVal - 1) - labels_->All().size()];
}

// Gives a label or the form as its number and a control as an object, whose reference passes to
// the caller.
HRESULT FormAccessible::ChildVariant(LONG id, VARIANT* result) const
{
    MakeEmpty(result);
    const VARIANT child = Number(id);
    if (Classify(child) != Target::Control) {
        *result = child;
        return S_OK;
    }
    IDispatch* object = nullptr;
    // The variant stays empty until the object is there, so a failure leaves the caller nothing to
    // release.
    const HRESULT got = ControlObject(ControlOf(child), &object);
    if (FAILED(got))
        return got;
    result->vt = VT_DISPATCH;
    result->pdispVal = object;
    return S_OK;
}

// The control's client object, which carries its name, value and role (a field's is its own
// named object).
HRESULT FormAccessible::ControlObject(HWND control, IDispatch** object) const
{
    return library_->accessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), IID_IDispatch,
                                                reinterpret_cast<void**>(object));
}

HRESULT FormAccessible::Text(const std::wstring& text, BSTR* result) const
{
    if (!result)
        return E_POINTER;
    *result = library_->sysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    // Even an empty text gets an allocated string, so null can only mean that memory ran out.
    return *result ? S_OK : E_OUTOFMEMORY;
}

HRESULT FormAccessible::get_accParent(IDispatch** parent)
{
    if (!form_)
        return RPC_E_DISCONNECTED;
    return standard_ ? standard_->get_accParent(parent) : E_FAIL;
}

HRESULT FormAccessible::get_accChildCount(LONG* count)
{
    if (!form_)
        return RPC_E_DISCONNECTED;
    if (!count)
        return E_POINTER;
    *count = ChildCount();
    return S_OK;
}

HRESULT FormAccessible::get_accChild(VARIANT child, IDispatch** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    switch (Classify(child)) {
    case Target::Label:
        return S_FALSE;  // a simple element: the client asks this object about it
    case Target::Control:
        return ControlObject(ControlOf(child), object);
    // The form itself ends here too, as it is not its own child.
    default:
        return E_INVALIDARG;
    }
}

HRESULT FormAccessible::get_accName(VARIANT child, BSTR* name)
{
    switch (Classify(child)) {
    case Target::Self:
        // The form is identifier 0 in the standard object as well, so child is passed on
        // unchanged.
        return standard_ ? standard_->get_accName(child, name) : Nothing(name);
    case Target::Label:
        return Text(labels_->All()[LabelIndex(child)].text, name);
    // A control's identifier is refused as well: the client asks the object that get_accChild
    // returns.
    default:
        return E_INVALIDARG;
    }
}

HRESULT FormAccessible::get_accValue(VARIANT child, BSTR* value)
{
    // The form and its labels have no value, and a control's is read from its own object; only an
    // invalid identifier is an error.
    return Classify(child) == Target::Invalid ? E_INVALIDARG : Nothing(value);
}

HRESULT FormAccessible::get_accDescription(VARIANT child, BSTR* description)
{
    switch (Classify(child)) {
    case Target::Self:
        return Nothing(description);
    case Target::Label: {
        const std::u16string_view said = labels_->All()[LabelIndex(child)].control->accessibleDescription;
        return said.empty() ? Nothing(description) : Text(ToWide(said), description);
    }
    default:
        return E_INVALIDARG;
    }
}

HRESULT FormAccessible::get_accRole(VARIANT child, VARIANT* role)
{
    if (!role)
        return E_POINTER;
    switch (Classify(child)) {
    case Target::Self:
        *role = Number(ROLE_SYSTEM_CLIENT);
        return S_OK;
    case Target::Label:
        *role = Number(ROLE_SYSTEM_STATICTEXT);
        return S_OK;
    default:
        return E_INVALIDARG;
    }
}

HRESULT FormAccessible::get_accState(VARIANT child, VARIANT* state)
{
    if (!state)
        return E_POINTER;
    switch (Classify(child)) {
    case Target::Self:
        return standard_ ? standard_->get_accState(child, state) : E_FAIL;
    case Target::Label:
        *state = Number(STATE_SYSTEM_READONLY);
        return S_OK;
    default:
        return E_INVALIDARG;
    }
}

HRESULT FormAccessible::get_accHelp(VARIANT child, BSTR* help)
{
    return Classify(child) == Target::Invalid ? E_INVALIDARG : Nothing(help);
}

HRESULT FormAccessible::get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic)
{
    // -1 stands for no topic. It is written before child is checked, so it is set even when the
    // call fails.
    if (topic)
        *topic = -1;
    return Classify(child) == Target::Invalid ? E_INVALIDARG : Nothing(file);
}

HRESULT FormAccessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut)
{
    return Classify(child) == Target::Invalid ? E_INVALIDARG : Nothing(shortcut);
}

HRESULT FormAccessible::get_accFocus(VARIANT* child)
{
    if (!form_)
        return RPC_E_DISCONNECTED;
    return standard_ ? standard_->get_accFocus(child) : E_FAIL;
}

HRESULT FormAccessible::get_accSelection(VARIANT* children)
{
    if (!children)
        return E_POINTER;
    // Emptied before the connection is tested, so the caller gets a valid variant in either case.
    MakeEmpty(children);
    return form_ ? S_FALSE : RPC_E_DISCONNECTED;
}

HRESULT FormAccessible::get_accDefaultAction(VARIANT child, BSTR* action)
{
    return Classify(child) == Target::Invalid ? E_INVALIDARG : Nothing(action);
}

HRESULT FormAccessible::accSelect(LONG, VARIANT child)
{
    return Classify(child) == Target::Invalid ? E_INVALIDARG : S_FALSE;
}

HRESULT FormAccessible::accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child)
{
    if (!left || !top || !width || !height)
        return E_POINTER;
    RECT box;
    // Each case leaves the box in the form's client coordinates, so that one conversion to the
    // screen after the switch serves them all.
    switch (Classify(child)) {
    case Target::Self:
        GetClientRect(form_, &box);
        break;
    case Target::Label:
        box = labels_->All()[LabelIndex(child)].box;
        break;
    case Target::Control:
        GetWindowRect(ControlOf(child), &box);
        // A window rectangle comes in screen coordinates and is first brought into the form's.
        MapWindowPoints(nullptr, form_, reinterpret_cast<POINT*>(&box), 2);
        break;
    default:
        return E_INVALIDARG;
    }
    // With exactly 2 points the system treats them as a rectangle and keeps left and right in
    // order for a mirrored window.
    MapWindowPoints(form_, nullptr, reinterpret_cast<POINT*>(&box), 2);
    *left = box.left;
    *top = box.top;
    *width = box.right - box.left;
    *height = box.bottom - box.top;
    return S_OK;
}

HRESULT FormAccessible::accNavigate(LONG direction, VARIANT start, VARIANT* end)
{
    if (!end)
        return E_POINTER;
    MakeEmpty(end);
    const Target from = Classify(start);
    if (from == Target::Invalid)
        return E_INVALIDARG;
    // 0 means that no child was found; directions not handled below, such as up or down from a
    // label, keep it.
    LONG id = 0;
    if (from == Target::Self && direction == NAVDIR_FIRSTCHILD)
        id = 1;
    else if (from == Target::Self && direction == NAVDIR_LASTCHILD)
        id = ChildCount();
    else if (from != Target::Self && direction == NAVDIR_NEXT)
        id = start.lVal + 1;
    else if (from != Target::Self && direction == NAVDIR_PREVIOUS)
        id = start.lVal - 1;
    else if (from == Target::Self && standard_)
        return standard_->accNavigate(direction, start, end);
    // With 3 labels and 2 controls, next from 3 gives 4, the first control, while next from 5
    // gives 6 and previous from 1 gives 0, which both end here. A form without children ends here
    // too.
    if (id < 1 || id > ChildCount())
        return S_FALSE;
    return ChildVariant(id, end);
}

HRESULT FormAccessible::accHitTest(LONG x, LONG y, VARIANT* child)
{
    if (!child)
        return E_POINTER;
    MakeEmpty(child);
    if (!form_)
        return RPC_E_DISCONNECTED;
    POINT point{x, y};
    ScreenToClient(form_, &point);
    RECT client;
    GetClientRect(form_, &client);
    if (!PtInRect(&client, point))
        return S_FALSE;
    // The fields and buttons lie above everything the window paints.
    HWND control = ChildWindowFromPointEx(form_, point, CWP_SKIPINVISIBLE);
    // Where no child window lies, the call above returns the form itself, which the search does
    // not find, so the labels come next. The first control after 3 labels gets 0 + 3 + 1 = 4, the
    // numbering Classify expects.
    for (std::size_t i = 0; i < controls_.size(); ++i)
        if (controls_[i] == control)
            return ChildVariant(static_cast<LONG>(labels_->All().size() + i + 1), child);
    // Label index 0 becomes identifier 1, since 0 is the form, the answer where no label is hit.
    if (const auto label = labels_->At(point))
        *child = Number(static_cast<LONG>(*label + 1));
    else
        *child = Number(CHILDID_SELF);
    return S_OK;
}

HRESULT FormAccessible::accDoDefaultAction(VARIANT child)
{
    // Fits get_accDefaultAction, which names no action for any valid identifier.
    return Classify(child) == Target::Invalid ? E_INVALIDARG : DISP_E_MEMBERNOTFOUND;
}

// Clients can read the form's texts but not set them.
HRESULT FormAccessible::put_accName(VARIANT, BSTR) { return E_NOTIMPL; }
HRESULT FormAccessible::put_accValue(VARIANT, BSTR) { return E_NOTIMPL; }
