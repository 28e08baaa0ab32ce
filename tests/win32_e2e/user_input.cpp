#include "user_input.hpp"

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

INPUT MouseButton(DWORD flag)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flag;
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
    if (!SetCursorPos(screen.x, screen.y))
        throw std::runtime_error("cannot move the pointer");
    Send({MouseButton(MOUSEEVENTF_LEFTDOWN), MouseButton(MOUSEEVENTF_LEFTUP)});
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
