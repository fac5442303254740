// The screen resolution of a Win32 form (dpi.cpp): the form is laid out
// at 96 dpi and scaled to the resolution of the monitor it is on.
#pragma once

#include "gui/win32/backend.h"

namespace gui::native::win32 {

// The resolution the form's layout and font heights are given in.
inline constexpr UINT kDesignDpi = 96;
// Windows 8.1's message, which older headers lack.
inline constexpr UINT kWmDpiChanged = 0x02E0;

// The resolution of the monitor of hwnd, or of the screen.
UINT DpiOf(HWND hwnd);
// The outer size of a window of style and exStyle whose client area is
// width x height pixels at dpi.
RECT OuterRect(int width, int height, DWORD style, DWORD exStyle, UINT dpi);
// length at resolution from, in pixels at resolution to.
int Scale(int length, UINT to, UINT from);

}  // namespace gui::native::win32
