/*
 * Adds click reports, select-all on focus and a named accessible object to an edit control by
 * subclassing it. Procedure passes each message to Handle and turns exceptions into the failed
 * event, so that none unwinds through system code. For mouse and focus messages Handle lets the
 * control act first and reports afterwards, with two flags that carry the state of a press from
 * one message to the next.
 */
#include "win32/window/field_edit.hpp"

#include <commctrl.h>

#include <system_error>

#include "win32/window/accessibility_library.hpp"
#include "win32/window/named_accessible.hpp"

namespace {

constexpr UINT_PTR SubclassId = 1;

bool InsideClientArea(HWND window, LPARAM lParam)
{
    // The coordinates are signed 16-bit halves. With the mouse captured, a release 5 pixels left
    // of the field gives 0xFFFB, which must be read as -5 and not as 65531.
    const POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    RECT client;
    GetClientRect(window, &client);
    return PtInRect(&client, point) != FALSE;
}

}  // namespace

FieldEdit::FieldEdit(HWND edit, std::wstring accessibleName, Events events)
    : edit_(edit), accessibleName_(std::move(accessibleName)), events_(std::move(events))
{
    if (!SetWindowSubclass(edit_, Procedure, SubclassId, reinterpret_cast<DWORD_PTR>(this)))
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), "SetWindowSubclass");
}

FieldEdit::~FieldEdit()
{
    RemoveWindowSubclass(edit_, Procedure, SubclassId);
    // Gives up this object's own reference; clients may still hold theirs.
    if (accessible_)
        accessible_->Release();
}

LRESULT CALLBACK FieldEdit::Procedure(HWND, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                      DWORD_PTR self)
{
    auto* field = reinterpret_cast<FieldEdit*>(self);
    try {
        return field->Handle(message, wParam, lParam);
    } catch (...) {
        field->events_.failed(std::current_exception());
        return 0;
    }
}

LRESULT FieldEdit::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_LBUTTONDOWN: {
        // The second press of a double-click comes as WM_LBUTTONDBLCLK and starts no click,
        // so the field's own word selection stays.
        pressing_ = true;
        pressedHere_ = true;
        // The control takes the focus while it handles the press, so WM_SETFOCUS arrives within
        // this call and must find pressing_ set. Selecting everything there would disturb the
        // caret the press is placing.
        const LRESULT result = DefSubclassProc(edit_, message, wParam, lParam);
        pressing_ = false;
        return result;
    }
    case WM_LBUTTONUP: {
        const LRESULT result = DefSubclassProc(edit_, message, wParam, lParam);
        // A press that is dragged out of the field and released there is no click.
        const bool click = pressedHere_ && InsideClientArea(edit_, lParam);
        pressedHere_ = false;
        if (click)
            events_.clicked();
        return result;
    }
    case WM_SETFOCUS: {
        const LRESULT result = DefSubclassProc(edit_, message, wParam, lParam);
        // The range 0 to -1 stands for the whole text.
        if (!pressing_ && !events_.focusReturns())
            SendMessageW(edit_, EM_SETSEL, 0, -1);
        events_.focusChanged(true);
        return result;
    }
    case WM_KILLFOCUS: {
        const LRESULT result = DefSubclassProc(edit_, message, wParam, lParam);
        // Losing the focus between press and release cancels the click.
        pressedHere_ = false;
        events_.focusChanged(false);
        return result;
    }
    case WM_GETOBJECT:
        // Object identifiers are signed 32-bit values, OBJID_CLIENT being -4, so lParam is cut to
        // that width before the comparison.
        if (static_cast<LONG>(lParam) == OBJID_CLIENT)
            if (const LRESULT object = AccessibleObject(wParam))
                return object;
        return DefSubclassProc(edit_, message, wParam, lParam);
    default:
        return DefSubclassProc(edit_, message, wParam, lParam);
    }
}

LRESULT FieldEdit::AccessibleObject(WPARAM wParam)
{
    const AccessibilityLibrary* library = LoadAccessibilityLibrary();
    if (!library)
        return 0;
    // The object is kept for later requests; a null result is not, so the next request tries
    // again.
    if (!accessible_)
        accessible_ = NamedAccessible::Create(*library, edit_, accessibleName_);
    if (!accessible_)
        return 0;
    const LRESULT object = library->lresultFromObject(AccessibleInterfaceId, wParam, static_cast<IAccessible*>(accessible_));
    return object > 0 ? object : 0;  // a failure comes as a negative HRESULT
}
