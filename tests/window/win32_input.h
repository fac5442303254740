// Input events for SendInput, as a keyboard and a mouse make them
// (tests/window/win32_driver.cpp).
#pragma once

#include <windows.h>

#include <vector>

#include "tests/window/driver.h"

namespace korvane::test {

INPUT KeyInput(WORD vk, bool up, bool extended = false);
INPUT UnicodeInput(wchar_t ch, bool up);
// A key pressed and released with its modifiers held.
std::vector<INPUT> KeyStroke(Key key, Mods mods);
// Moves the pointer to a screen point, in SendInput's 0..65535 units.
INPUT MouseInput(POINT at, DWORD flags);
// The keys that type ch in the keyboard layout where there are some, else
// the character itself (VK_PACKET).
void AddCharacter(std::vector<INPUT>& in, wchar_t ch);

}  // namespace korvane::test
