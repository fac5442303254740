// The Win32 floor: one empty top-level window of Korvane's size and its
// message loop.
#include "win32_window.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    ShowWindow(bench::MakeWindow(instance, L"MinimalWin32", L"Minimal Win32"), show);
    return bench::RunUntilClosed();
}
