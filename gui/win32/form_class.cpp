// The window class of the Win32 backend's forms (backend.h).
#include "gui/win32/backend.h"

#include "gui/forms.h"
#include "gui/win32/icon.h"

namespace gui::native::win32 {
namespace {

// The system's standard arrow cursor (IDC_ARROW, a pointer in the headers).
constexpr WORD kArrowCursor = 32512;

}  // namespace

ATOM RegisterFormClass(WNDPROC proc) {
    const std::wstring name = Widen(Application->Program().Name);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(kArrowCursor));
    // From the window's creation on, before SetIcon: the title bar, the
    // task bar and, under Wine, the window manager's icon.
    wc.hIcon = ResourceIcon(SM_CXICON, SM_CYICON);
    wc.hIconSm = ResourceIcon(SM_CXSMICON, SM_CYSMICON);
    wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    wc.lpszClassName = name.c_str();
    const ATOM registered = RegisterClassExW(&wc);
    if (!registered) LogLastError("RegisterClassExW");
    return registered;
}

}  // namespace gui::native::win32
