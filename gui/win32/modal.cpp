// A form of the Win32 backend shown as a box of another (backend.h): owned
// by it, in front of it, the owner taking no input while the box's loop runs.
#include "gui/win32/backend.h"

namespace gui::native::win32 {

void EnterModal(HWND box, HWND owner) {
    SetWindowLongPtrW(box, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
    SetTopmost(box, (GetWindowLongPtrW(owner, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0);
    EnableWindow(owner, FALSE);
    ShowWindow(box, SW_SHOW);
    SetForegroundWindow(box);
}

void RunModalLoop(const bool& running) {
    MSG msg{};
    while (running && GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    // The program is ending: the outer loop ends too.
    if (running && msg.message == WM_QUIT) PostQuitMessage(static_cast<int>(msg.wParam));
}

void LeaveModal(HWND box, HWND owner) {
    EnableWindow(owner, TRUE);
    ShowWindow(box, SW_HIDE);
    SetForegroundWindow(owner);
}

}  // namespace gui::native::win32
