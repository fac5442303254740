// Text at the Win32 API boundary: the program speaks UTF-8, the system
// UTF-16. A library of its own (korvane_win32_text), which needs nothing
// of the form library, so that the program's lock (app/) names its mutex
// by the same conversion as the form's windows.
#pragma once

#include <windows.h>
// The form library has a MessageBox of its own; windows.h would rename it.
#undef MessageBox

#include <string>
#include <string_view>

namespace gui::native::win32 {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);
std::wstring WindowText(HWND hwnd);

}  // namespace gui::native::win32
