// Input events for SendInput, as a keyboard and a mouse make them.
#include "tests/window/win32_input.h"

#include <utility>

namespace korvane::test {
namespace {

struct VirtualKey {
    WORD vk;
    bool extended;
};

VirtualKey VirtualKeyOf(Key key) {
    switch (key) {
        case Key::Return: return {VK_RETURN, false};
        case Key::Enter: return {VK_RETURN, true};  // the keypad's
        case Key::Tab: return {VK_TAB, false};
        case Key::Escape: return {VK_ESCAPE, false};
        case Key::Space: return {VK_SPACE, false};
        case Key::Left: return {VK_LEFT, true};
        case Key::Right: return {VK_RIGHT, true};
        case Key::Up: return {VK_UP, true};
        case Key::Down: return {VK_DOWN, true};
        case Key::Backspace: return {VK_BACK, false};
        case Key::Delete: return {VK_DELETE, true};
        case Key::V: return {'V', false};
        case Key::C: return {'C', false};
        case Key::M: return {'M', false};
        case Key::N: return {'N', false};
        case Key::F1: return {VK_F1, false};
        case Key::D1: return {'1', false};
        case Key::D2: return {'2', false};
        case Key::D3: return {'3', false};
        case Key::D4: return {'4', false};
        case Key::D5: return {'5', false};
        case Key::D6: return {'6', false};
        case Key::Alt: return {VK_MENU, false};
        case Key::Kp1: return {VK_NUMPAD1, false};
        case Key::Kp3: return {VK_NUMPAD3, false};
        case Key::KpEnd: return {VK_END, false};  // not extended: the keypad's
        case Key::KpPageDown: return {VK_NEXT, false};
    }
    return {0, false};
}

}  // namespace

INPUT KeyInput(WORD vk, bool up, bool extended) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
    in.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (extended ? KEYEVENTF_EXTENDEDKEY : 0);
    return in;
}

INPUT UnicodeInput(wchar_t ch, bool up) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wScan = ch;
    in.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
    return in;
}

// A key pressed and released with its modifiers held.
std::vector<INPUT> KeyStroke(Key key, Mods mods) {
    const VirtualKey k = VirtualKeyOf(key);
    std::vector<INPUT> in;
    const std::pair<bool, WORD> modifiers[] = {{mods.shift, VK_SHIFT}, {mods.ctrl, VK_CONTROL}, {mods.alt, VK_MENU}};
    for (const auto& [held, vk] : modifiers) {
        if (held) in.push_back(KeyInput(vk, false));
    }
    in.push_back(KeyInput(k.vk, false, k.extended));
    in.push_back(KeyInput(k.vk, true, k.extended));
    for (const auto& [held, vk] : modifiers) {
        if (held) in.push_back(KeyInput(vk, true));
    }
    return in;
}

// Moves the pointer to a screen point, in SendInput's 0..65535 units.
INPUT MouseInput(POINT at, DWORD flags) {
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN);
    const int height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dx = MulDiv(at.x - left, 65535, width - 1);
    in.mi.dy = MulDiv(at.y - top, 65535, height - 1);
    in.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK;
    return in;
}

void AddCharacter(std::vector<INPUT>& in, wchar_t ch) {
    const SHORT scan = VkKeyScanW(ch);
    if (scan == -1 || (HIBYTE(scan) & ~1) != 0) {
        in.push_back(UnicodeInput(ch, false));
        in.push_back(UnicodeInput(ch, true));
        return;
    }
    const auto vk = static_cast<WORD>(LOBYTE(scan));
    const bool shift = HIBYTE(scan) & 1;
    if (shift) in.push_back(KeyInput(VK_SHIFT, false));
    in.push_back(KeyInput(vk, false));
    in.push_back(KeyInput(vk, true));
    if (shift) in.push_back(KeyInput(VK_SHIFT, true));
}

}  // namespace korvane::test
