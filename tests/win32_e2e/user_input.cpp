#include "user_input.hpp"

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace e2e {
namespace {

INPUT Key(WORD virtualKey, bool release)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.dwFlags = release ? KEYEVENTF_KEYUP : 0;
    return input;
}

INPUT UnicodeKey(wchar_t unit, bool release)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wScan = unit;
    input.ki.dwFlags = KEYEVENTF_UNICODE | (release ? KEYEVENTF_KEYUP : 0);
    return input;
}

// A mouse event at a screen point: each carries its place, as a real pointer's would, so no
// earlier movement still on its way can put it elsewhere. Absolute places are in 65536ths of
// the primary screen, rounded up so that the system's scaling back lands on the pixel.
INPUT MouseAt(POINT screen, DWORD flag)
{
    const auto scaled = [](LONG pixel, int extent) {
        return static_cast<LONG>((static_cast<long long>(pixel) * 65536 + extent - 1) / extent);
    };
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = scaled(screen.x, GetSystemMetrics(SM_CXSCREEN));
    input.mi.dy = scaled(screen.y, GetSystemMetrics(SM_CYSCREEN));
    input.mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE | flag;
    return input;
}

void Send(std::vector<INPUT> inputs)
{
    const auto sent = SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    if (sent != inputs.size())
        throw std::runtime_error("SendInput refused the input, error " + std::to_string(GetLastError()));
}

}  // namespace

void TypeText(std::wstring_view text)
{
    for (const wchar_t unit : text) {
        const SHORT mapped = VkKeyScanW(unit);
        const auto shiftState = HIBYTE(mapped);
        if (mapped == -1 || (shiftState & ~1) != 0) {  // no key, or one that needs Ctrl or Alt
            Send({UnicodeKey(unit, false), UnicodeKey(unit, true)});
            continue;
        }
        const WORD key = LOBYTE(mapped);
        if (shiftState & 1)
            Send({Key(VK_SHIFT, false), Key(key, false), Key(key, true), Key(VK_SHIFT, true)});
        else
            Send({Key(key, false), Key(key, true)});
    }
}

void PressKeys(std::initializer_list<WORD> keys)
{
    std::vector<INPUT> inputs;
    for (const WORD key : keys)
        inputs.push_back(Key(key, false));
    for (auto key = std::rbegin(keys); key != std::rend(keys); ++key)
        inputs.push_back(Key(*key, true));
    Send(inputs);
}

void ClickAt(POINT screen)
{
    // A second click at the same place soon after the first would be a double-click.
    static ULONGLONG lastTime = 0;
    static POINT lastPlace{-1, -1};
    const ULONGLONG now = GetTickCount64();
    const bool samePlace = std::abs(screen.x - lastPlace.x) <= GetSystemMetrics(SM_CXDOUBLECLK) &&
                      std::abs(screen.y - lastPlace.y) <= GetSystemMetrics(SM_CYDOUBLECLK);
    const ULONGLONG pause = GetDoubleClickTime() + 50u;
    if (samePlace && now - lastTime < pause)
        Sleep(static_cast<DWORD>(pause - (now - lastTime)));
    lastPlace = screen;
    lastTime = GetTickCount64();
    Send({MouseAt(screen, 0), MouseAt(screen, MOUSEEVENTF_LEFTDOWN), MouseAt(screen, MOUSEEVENTF_LEFTUP)});
}

void PutOnClipboard(std::wstring_view text)
{
    if (!OpenClipboard(nullptr))
        throw std::runtime_error("cannot open the clipboard");
    EmptyClipboard();
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    bool placed = false;
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        auto* target = static_cast<wchar_t*>(GlobalLock(memory));
        std::memcpy(target, text.data(), text.size() * sizeof(wchar_t));
        target[text.size()] = L'\0';
        GlobalUnlock(memory);
        placed = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
        if (!placed)
            GlobalFree(memory);
    }
    CloseClipboard();
    if (!placed)
        throw std::runtime_error("cannot fill the clipboard");
}

}  // namespace e2e
