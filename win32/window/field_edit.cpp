#include "win32/window/field_edit.hpp"

#include <commctrl.h>

#include <system_error>

namespace {

constexpr UINT_PTR SubclassId = 1;

bool InsideClientArea(HWND window, LPARAM lParam)
{
    const POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    RECT client;
    GetClientRect(window, &client);
    return PtInRect(&client, point) != FALSE;
}

}  // namespace

FieldEdit::FieldEdit(HWND edit, Events events) : edit_(edit), events_(std::move(events))
{
    if (!SetWindowSubclass(edit_, Procedure, SubclassId, reinterpret_cast<DWORD_PTR>(this)))
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), "SetWindowSubclass");
}

FieldEdit::~FieldEdit()
{
    RemoveWindowSubclass(edit_, Procedure, SubclassId);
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
        const LRESULT result = DefSubclassProc(edit_, message, wParam, lParam);
        pressing_ = false;
        return result;
    }
    case WM_LBUTTONUP: {
        const LRESULT result = DefSubclassProc(edit_, message, wParam, lParam);
        const bool click = pressedHere_ && InsideClientArea(edit_, lParam);
        pressedHere_ = false;
        if (click)
            events_.clicked();
        return result;
    }
    case WM_SETFOCUS: {
        const LRESULT result = DefSubclassProc(edit_, message, wParam, lParam);
        if (!pressing_)
            SendMessageW(edit_, EM_SETSEL, 0, -1);
        events_.focusChanged(true);
        return result;
    }
    case WM_KILLFOCUS: {
        const LRESULT result = DefSubclassProc(edit_, message, wParam, lParam);
        pressedHere_ = false;
        events_.focusChanged(false);
        return result;
    }
    default:
        return DefSubclassProc(edit_, message, wParam, lParam);
    }
}
