/*
 * Shows a modal message dialog built in memory. ShowMessageForm keeps a FormState on its stack
 * while the dialog runs, and Procedure reaches it through a pointer stored with the window. On
 * WM_INITDIALOG, Open measures the text, adds the controls, and sizes and places the form. A
 * failure is kept in the state and thrown again after the dialog has closed.
 */
#include "win32/shell/message_form.hpp"

#include <cstring>
#include <exception>
#include <system_error>
#include <vector>

#include "rules/desktop_center.hpp"
#include "win32/shell/message_form_layout.hpp"

namespace {

constexpr int textId = 0xFFFF;
constexpr DWORD formStyle = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
// DT_NOPREFIX matches SS_NOPREFIX on the text control, so an ampersand is measured as it is drawn.
constexpr UINT textFormat = DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX | DT_LEFT;

[[noreturn]] void ThrowLastError(const char* what)
{
    throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), what);
}

// The text is borrowed from the caller. Open creates the font and ShowMessageForm deletes it, once
// the controls using it have gone.
struct FormState {
    const std::wstring* text;
    HWND owner;
    HFONT font = nullptr;
    std::exception_ptr failure;
};

// An empty dialog with the form's frame and title; the controls are made when it opens, in
// pixels, from the message font.
std::vector<WORD> FormTemplate(const std::wstring& title)
{
    // The menu, class and title follow the header as 16-bit words, so the buffer is made of words.
    // The header's item count stays zero, and without DS_SETFONT no font data may follow the
    // title.
    std::vector<WORD> words(sizeof(DLGTEMPLATE) / sizeof(WORD));
    DLGTEMPLATE header{};
    header.style = formStyle;
    static_assert(sizeof header % sizeof(WORD) == 0);
    std::memcpy(words.data(), &header, sizeof header);
    words.push_back(0);  // no menu
    words.push_back(0);  // the system's dialog class
    words.insert(words.end(), title.begin(), title.end());
    words.push_back(0);
    return words;
}

HWND AddChild(HWND form, const wchar_t* className, const std::wstring& text, DWORD style, int id,
              const rules::Box& box, HFONT font)
{
    HWND child = CreateWindowExW(0, className, text.c_str(), WS_CHILD | WS_VISIBLE | style, box.left, box.top,
                                 box.width, box.height, form, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                 nullptr, nullptr);
    if (!child)
        ThrowLastError("CreateWindowExW");
    // The control does not take ownership of the font, which must outlive it.
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return child;
}

MessageFormMeasures Measure(HWND form, HFONT font, const std::wstring& text)
{
    HDC dc = GetDC(form);
    if (!dc)
        ThrowLastError("GetDC");
    const HGDIOBJ previous = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    // The dialog base unit: the average width of the Latin letters, rounded.
    static constexpr wchar_t letters[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    SIZE lettersSize{};
    // For a width of 364 over the 52 letters, 364 / 26 is 14, twice the average, and (14 + 1) / 2
    // gives 7.
    GetTextExtentPoint32W(dc, letters, 52, &lettersSize);
    // The width is the wrapping limit, 960 on a screen of 1920. DT_CALCRECT draws nothing and fits
    // the rectangle to the text.
    RECT textBox{0, 0, GetSystemMetrics(SM_CXSCREEN) / 2, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &textBox, textFormat | DT_CALCRECT);
    // The old font goes back before the device context is released, so ours is not left selected
    // when it is deleted.
    SelectObject(dc, previous);
    ReleaseDC(form, dc);
    return {textBox.right - textBox.left, text.empty() ? 0 : textBox.bottom - textBox.top,
            (lettersSize.cx / 26 + 1) / 2, metrics.tmHeight};
}

void Open(HWND form, FormState& state)
{
    NONCLIENTMETRICSW nonClient{};
    nonClient.cbSize = sizeof nonClient;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof nonClient, &nonClient, 0))
        ThrowLastError("SystemParametersInfoW");
    // Stored in the state before anything later can throw, so it is deleted on failure too.
    state.font = CreateFontIndirectW(&nonClient.lfMessageFont);
    if (!state.font)
        ThrowLastError("CreateFontIndirectW");

    const MessageFormLayout layout = LayOutMessageForm(Measure(form, state.font, *state.text));
    AddChild(form, L"STATIC", *state.text, SS_LEFT | SS_NOPREFIX, textId, layout.text, state.font);
    HWND ok = AddChild(form, L"BUTTON", L"OK", BS_DEFPUSHBUTTON | WS_TABSTOP, IDOK, layout.button, state.font);

    // The rectangle grows outwards from the client area, so left and top can turn negative: a
    // client width of 200 with a frame of 3 runs from -3 to 203, making 206.
    RECT outer{0, 0, layout.clientWidth, layout.clientHeight};
    AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongPtrW(form, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(form, GWL_EXSTYLE)));
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    // Without an owner the form's own monitor is used. The work area leaves out the taskbar.
    GetMonitorInfoW(MonitorFromWindow(state.owner ? state.owner : form, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    const rules::Point place = rules::WorkAreaCenter(
        {work.left, work.top, work.right - work.left, work.bottom - work.top}, width, height);
    SetWindowPos(form, nullptr, place.x, place.y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    SetFocus(ok);
}

INT_PTR CALLBACK Procedure(HWND form, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG)
        SetWindowLongPtrW(form, DWLP_USER, lParam);
    // Messages that arrive before WM_INITDIALOG find no state and are left to the system.
    auto* state = reinterpret_cast<FormState*>(GetWindowLongPtrW(form, DWLP_USER));
    if (!state)
        return FALSE;
    try {
        switch (message) {
        case WM_INITDIALOG:
            Open(form, *state);
            return FALSE;  // the focus is set already
        case WM_COMMAND:
            // "OK" by click, Enter or Space; Escape and the close box come as IDCANCEL.
            if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)
                EndDialog(form, LOWORD(wParam));
            return TRUE;
        default:
            return FALSE;
        }
    } catch (...) {
        // Handed on once the dialog has gone, never through the system's dialog code.
        state->failure = std::current_exception();
        // The dialog then returns IDCANCEL like a normal dismissal, so only state.failure tells
        // the two apart.
        EndDialog(form, IDCANCEL);
        return TRUE;
    }
}

}  // namespace

void ShowMessageForm(HINSTANCE instance, HWND owner, const std::wstring& title, const std::wstring& text)
{
    const std::vector<WORD> formTemplate = FormTemplate(title);
    FormState state{&text, owner, nullptr, nullptr};
    const INT_PTR result = DialogBoxIndirectParamW(instance, reinterpret_cast<const DLGTEMPLATE*>(formTemplate.data()),
                                                   owner, Procedure, reinterpret_cast<LPARAM>(&state));
    // Read at once, since DeleteObject could change it; it counts only when the result is -1.
    const DWORD error = GetLastError();
    // Deleted before either throw below, so the font is released on those paths as well.
    if (state.font)
        DeleteObject(state.font);
    if (state.failure)
        std::rethrow_exception(state.failure);
    if (result == -1)
        throw std::system_error(static_cast<int>(error), std::system_category(), "DialogBoxIndirectParamW");
}
