/*
 * Runs a real TForm1 on the test's own thread and reads back what it shows. MakeForm builds the
 * form with services that store messages and failures in lists, and has to come before ShowForm
 * and the control helpers, which go through form_. Messages wait in the thread's queue until Pump
 * hands them out, first to the form and then to the windows. The two pixel classes draw into a
 * memory bitmap and keep a copy, so they stay usable after the window or picture is gone.
 */
#include "form_fixture.hpp"

#include <objbase.h>

#include <functional>

#include "win32/window/control_ids.hpp"

namespace {

// What draw puts into a top-down 32-bit bitmap of width by height.
std::vector<COLORREF> ReadPixels(int width, int height, const std::function<void(HDC)>& draw)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down
    info.bmiHeader.biPlanes = 1;
    // At 32 bits a row needs no padding, so the pixels can be read as one unbroken array.
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP target = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ previous = SelectObject(dc, target);
    draw(dc);
    // GDI may hold drawing calls back in a batch; they must be finished before the memory is read
    // directly.
    GdiFlush();
    const auto* first = static_cast<const COLORREF*>(bits);
    // Copied because the memory goes away with the bitmap. The values keep the bitmap's layout,
    // with blue in the lowest byte.
    std::vector<COLORREF> pixels(first, first + static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // The top byte carries no colour and may hold anything after drawing, so it is cleared to make
    // pixels comparable.
    for (COLORREF& pixel : pixels)
        pixel &= 0x00FFFFFF;
    // Takes the bitmap out of the context, since it cannot be deleted while selected.
    SelectObject(dc, previous);
    DeleteObject(target);
    DeleteDC(dc);
    return pixels;
}

}  // namespace

void FormTest::SetUp()
{
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
}

void FormTest::TearDown()
{
    // The form goes first, while COM is still available. Pump then clears what its destruction
    // left in the queue, which the next test on this thread would otherwise receive.
    form_.reset();
    Pump();
    CoUninitialize();
}

void FormTest::MakeForm(int textHeight)
{
    FormSystem system = ActualSystem();
    // Looks at look_ on each call, so a test can change it after the form is made.
    system.visualStyles = [this] { return look_; };
    // Zero keeps the system's own measuring; another value stands in for it, whatever the font.
    if (textHeight != 0)
        system.textHeight = [textHeight](HDC, HFONT) { return textHeight; };
    FormServices services{
        [this](std::u16string_view text) { messages_.emplace_back(text); },
        [this](std::exception_ptr failure) { failures_.push_back(failure); },
    };
    form_ = std::make_unique<TForm1>(GetModuleHandleW(nullptr), std::move(services), std::move(system));
}

void FormTest::ShowForm()
{
    form_->Show(SW_SHOWNORMAL);
    Pump();
}

HWND FormTest::Control(std::string_view name) const
{
    return GetDlgItem(form_->Handle(), ControlId(name));
}

RECT FormTest::ClientBox(HWND control) const
{
    RECT box;
    GetWindowRect(control, &box);
    // A RECT has the memory layout of two points, so both corners are converted from the screen to
    // the form in one call.
    MapWindowPoints(nullptr, form_->Handle(), reinterpret_cast<POINT*>(&box), 2);
    return box;
}

std::wstring FormTest::TextOf(HWND window) const
{
    // One extra place is for the terminating null. The second resize trims to what was really
    // copied, because the length asked for beforehand may be too large.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

void FormTest::SetText(std::string_view name, const wchar_t* text) const
{
    SetWindowTextW(Control(name), text);
}

std::pair<DWORD, DWORD> FormTest::Selection(HWND edit) const
{
    DWORD start = 0;
    DWORD end = 0;
    // The positions come back through the pointers, as the packed return value has only 16 bits
    // for each.
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {start, end};
}

void FormTest::Pump()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        // Counted instead of ending the loop, so that the remaining messages are still handled and
        // tests can check the code.
        if (message.message == WM_QUIT) {
            ++quitCount_;
            quitCode_ = message.wParam;
            continue;
        }
        // A key the form takes here is not translated, so it produces no WM_CHAR in the focused
        // field.
        if (form_ && form_->PreTranslateMessage(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// Posts the key instead of sending it, so that it passes through the form's PreTranslateMessage in
// Pump.
void FormTest::PressKey(UINT key, bool shift)
{
    BYTE state[256];
    GetKeyboardState(state);
    // The high bit marks a key as held down, which is what GetKeyState reports to the code
    // handling the message.
    state[VK_SHIFT] = shift ? 0x80 : 0;
    SetKeyboardState(state);
    HWND focused = GetFocus();
    // The scan code belongs in bits 16 to 23 above the repeat count: Tab, with scan code 0x0F,
    // gives 0x000F0001. The release also sets bits 30 and 31, for a key that was down and is going
    // up.
    const auto scan = static_cast<LPARAM>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) << 16;
    PostMessageW(focused, WM_KEYDOWN, key, scan | 1);
    PostMessageW(focused, WM_KEYUP, key, scan | 1 | (LPARAM{1} << 30) | (LPARAM{1} << 31));
    Pump();
    // Shift is let go after the messages have run, so that it does not affect later key presses.
    state[VK_SHIFT] = 0;
    SetKeyboardState(state);
}

ClientPixels::ClientPixels(HWND window)
{
    RECT client;
    GetClientRect(window, &client);
    // A client rectangle starts at 0, 0, so its right and bottom are the width and height.
    width_ = client.right;
    height_ = client.bottom;
    // The window draws itself into the given context, so the result does not depend on what covers
    // it on the screen.
    pixels_ = ReadPixels(width_, height_, [window](HDC dc) {
        SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    });
}

COLORREF ClientPixels::At(int x, int y) const
{
    // Rows follow one another: at a width of 10, the point 3, 2 is element 23. An index past the
    // end throws.
    return pixels_.at(static_cast<std::size_t>(y * width_ + x));
}

PicturePixels::PicturePixels()
{
    // A size of 0 by 0 keeps the picture's own measures. If it cannot be loaded, the pixel list
    // stays empty and At throws.
    HBITMAP picture = static_cast<HBITMAP>(
        LoadImageW(GetModuleHandleW(nullptr), L"background", IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!picture)
        return;
    BITMAP bitmap{};
    GetObjectW(picture, sizeof bitmap, &bitmap);
    width_ = bitmap.bmWidth;
    height_ = bitmap.bmHeight;
    HDC source = CreateCompatibleDC(nullptr);
    SelectObject(source, picture);
    pixels_ = ReadPixels(width_, height_,
                         [&](HDC dc) { BitBlt(dc, 0, 0, width_, height_, source, 0, 0, SRCCOPY); });
    // Deleting the context first releases the picture, which can then be deleted.
    DeleteDC(source);
    DeleteObject(picture);
}

COLORREF PicturePixels::At(int x, int y) const
{
    return pixels_.at(static_cast<std::size_t>(y * width_ + x));
}
