// Hints on Win32: the tooltip window, which control's text it shows and
// where the tip goes.
#include "gui/win32/hints.h"

#include <commctrl.h>

#include <algorithm>

#include "gui/win32/control.h"

namespace gui::native::win32 {
namespace {

// A tip below the pointer would cover the control under the one it names,
// and under Wine it takes that control's clicks although it is
// transparent. So it goes just outside the window, below it (above it at
// the foot of the screen), lined up with its control.
void PlaceTip(HWND tooltip, HWND form, HWND control) {
    RECT frame{};
    RECT item{};
    RECT tip{};
    GetWindowRect(form, &frame);
    GetWindowRect(control, &item);
    GetWindowRect(tooltip, &tip);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(form, MONITOR_DEFAULTTONEAREST), &monitor);
    const LONG height = tip.bottom - tip.top;
    const LONG top = frame.bottom + height <= monitor.rcWork.bottom ? frame.bottom : frame.top - height;
    const LONG left = std::min(item.left, monitor.rcWork.right - (tip.right - tip.left));
    SetWindowPos(tooltip, HWND_TOPMOST, std::max(left, monitor.rcWork.left), top, 0, 0,
                 SWP_NOSIZE | SWP_NOACTIVATE);
}

}  // namespace

// Not owned by the form: under Wine a window that owns a topmost popup (a
// tooltip always is one) can no longer be made topmost. No TTS_ALWAYSTIP:
// the stay-on-top window is under the pointer while other programs are in
// use too, and a hint shows only while the program is the active application.
HWND MakeTooltip(HWND form) {
    const HWND tooltip =
        CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX,
                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                        GetModuleHandleW(nullptr), nullptr);
    if (!tooltip) {
        LogLastError("CreateWindowExW (tooltip)");
        return nullptr;
    }
    for (HWND child = GetWindow(form, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (ControlOf(child)) AddHintTool(tooltip, form, child);
    }
    return tooltip;
}

void AddHintTool(HWND tooltip, HWND form, HWND control) {
    TTTOOLINFOW ti{};
    ti.cbSize = sizeof ti;
    // Transparent: a click on a tip that covers a neighbour reaches it.
    ti.uFlags = TTF_IDISHWND | TTF_SUBCLASS | TTF_TRANSPARENT;
    ti.hwnd = form;
    ti.uId = reinterpret_cast<UINT_PTR>(control);
    ti.lpszText = LPSTR_TEXTCALLBACKW;
    SendMessageW(tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
}

void RemoveHintTool(HWND tooltip, HWND form, HWND control) {
    TTTOOLINFOW ti{};
    ti.cbSize = sizeof ti;
    ti.hwnd = form;
    ti.uId = reinterpret_cast<UINT_PTR>(control);
    SendMessageW(tooltip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
}

LRESULT AnswerHintNotice(NMHDR& notice, const ChildWindow& control) {
    const FormWindow& form = control.Form();
    if (!notice.hwndFrom || notice.hwndFrom != form.Tooltip()) return 0;
    if (notice.code == TTN_GETDISPINFOW) {
        auto& info = reinterpret_cast<NMTTDISPINFOW&>(notice);
        const bool show = HintMayShow(control.Owner());
        info.lpszText = const_cast<wchar_t*>(show ? control.HintText().c_str() : L"");
        info.hinst = nullptr;
    } else if (notice.code == TTN_SHOW) {
        PlaceTip(notice.hwndFrom, form.Handle(), control.Window());
        return TRUE;  // placed here
    }
    return 0;
}

}  // namespace gui::native::win32
