// The message pump of the Win32 window tests (tests/window/win32_driver.cpp):
// a test that waits for the window does so through it.
#pragma once

#include <windows.h>

#include <functional>

namespace korvane::test {

// Dispatches the thread's messages until done() holds; false when ms
// milliseconds passed first.
bool PumpUntil(const std::function<bool()>& done, DWORD ms);

}  // namespace korvane::test
