#pragma once

#include <windows.h>
#include <oleacc.h>

#include <string>
#include <vector>

#include "win32/window/accessibility_library.hpp"

class PaintedLabels;

// The window's client area as assistive technology sees it (answered for WM_GETOBJECT,
// OBJID_CLIENT): the labels the window paints are children 1..n, read-only static texts whose
// name is the text shown; then the fields and buttons, which are the system's own controls, each
// given as its client object. The client area itself is described by the system's standard object.
class FormAccessible final : public IAccessible {
public:
    // Holds one reference for its creator; the creator calls Detach before the window goes.
    FormAccessible(const AccessibilityLibrary& library, HWND form, const PaintedLabels& labels,
                   std::vector<HWND> controls);
    FormAccessible(const FormAccessible&) = delete;
    FormAccessible& operator=(const FormAccessible&) = delete;

    // The window is going: every later call by a client fails as disconnected.
    void Detach();

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    // IDispatch: not offered; clients use the IAccessible methods directly.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override;

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

private:
    ~FormAccessible();

    // What a child identifier names.
    enum class Target { Self, Label, Control, Invalid };
    Target Classify(const VARIANT& child) const;
    std::size_t LabelIndex(const VARIANT& child) const;
    HWND ControlOf(const VARIANT& child) const;
    LONG ChildCount() const;
    // The child with that identifier, as the client receives it: a number for a label,
    // the control's own object for a field or button.
    HRESULT ChildVariant(LONG id, VARIANT* result) const;
    HRESULT ControlObject(HWND control, IDispatch** object) const;
    // A copy of the text that the client frees.
    HRESULT Text(const std::wstring& text, BSTR* result) const;

    LONG references_ = 1;
    const AccessibilityLibrary* library_;
    HWND form_;
    const PaintedLabels* labels_;
    std::vector<HWND> controls_;
    IAccessible* standard_ = nullptr;
};
