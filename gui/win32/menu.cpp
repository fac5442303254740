// The Win32 menu behind TPopupMenu: a popup menu of the system, tracked
// modally for the form's window (TrackPopupMenuEx), which screen readers
// read as a menu of items, and by the name the program gives it.
#include "gui/win32/control.h"

#include <commctrl.h>
#include <cwchar>
#include <string>
#include <vector>

#include "gui/menu.h"

namespace gui::native::win32 {
namespace {

// The character of the key that opened the menu (Ctrl+Shift+C's 0x03),
// which TranslateMessage queued before the key was dispatched, goes: the
// menu's loop reads the queue itself and would take it for an accelerator
// it lacks, and beep. Typed characters stay.
void DropQueuedControlChar() {
    MSG queued;
    if (PeekMessageW(&queued, nullptr, WM_CHAR, WM_CHAR, PM_NOREMOVE) && queued.wParam < L' ') {
        PeekMessageW(&queued, queued.hwnd, WM_CHAR, WM_CHAR, PM_REMOVE);
    }
}

// The system's menu window takes no name from its program. While a menu
// is tracked, a hook of the thread sees that window made (before it is
// shown, so before a screen reader asks) and hands its accessible object
// the menu's name; the window goes back to its own procedure as it goes.
// One menu is tracked at a time.
struct NamedMenuWindow {
    std::wstring name;
    HWND window = nullptr;
    WNDPROC original = nullptr;
};
NamedMenuWindow tracked;

void Unhook() {
    if (tracked.window && IsWindow(tracked.window)) {
        SetWindowLongPtrW(tracked.window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(tracked.original));
    }
    tracked.window = nullptr;
}

LRESULT CALLBACK MenuWindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    LRESULT answer = 0;
    if (msg == WM_GETOBJECT && AnswerGetObjectNamed(hwnd, tracked.name, wp, lp, answer)) return answer;
    const WNDPROC original = tracked.original;
    if (msg == WM_NCDESTROY) Unhook();
    return CallWindowProcW(original, hwnd, msg, wp, lp);
}

LRESULT CALLBACK WatchMenuWindow(int code, WPARAM wp, LPARAM lp) {
    if (code == HCBT_CREATEWND && !tracked.window && !tracked.name.empty()) {
        const HWND hwnd = reinterpret_cast<HWND>(wp);
        wchar_t cls[8] = {};
        if (GetClassNameW(hwnd, cls, 8) && std::wcscmp(cls, L"#32768") == 0) {
            tracked.window = hwnd;
            tracked.original = reinterpret_cast<WNDPROC>(
                SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(MenuWindowProc)));
        }
    }
    return CallNextHookEx(nullptr, code, wp, lp);
}

// The digit 1-9 a key of the keypad stands for, whatever NumLock made of
// it (the keypad's keys without NumLock are the navigation keys without
// the extended flag); 0 for any other key.
int KeypadDigit(WPARAM vk, LPARAM lp) {
    if (vk >= VK_NUMPAD1 && vk <= VK_NUMPAD9) return static_cast<int>(vk - VK_NUMPAD0);
    if ((lp & (1 << 24)) != 0) return 0;  // extended: the arrow and page keys of their own
    static constexpr WORD kByDigit[] = {VK_END, VK_DOWN, VK_NEXT, VK_LEFT, VK_CLEAR, VK_RIGHT, VK_HOME, VK_UP, VK_PRIOR};
    for (int d = 0; d < 9; ++d) {
        if (vk == kByDigit[d]) return d + 1;
    }
    return 0;
}

// In the menu's loop: Alt alone does nothing (the system's loop would
// end the menu on it, and a digit after it would go to the window); a
// keypad digit chooses as the digit does. Alt+digit then reaches the menu
// as its accelerator.
LRESULT CALLBACK FilterMenuKeys(int code, WPARAM wp, LPARAM lp) {
    if (code == MSGF_MENU) {
        MSG& m = *reinterpret_cast<MSG*>(lp);
        const bool down = m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN;
        const bool up = m.message == WM_KEYUP || m.message == WM_SYSKEYUP;
        if ((down || up) && m.wParam == VK_MENU) return TRUE;
        if (m.message == WM_KEYDOWN && GetKeyState(VK_CONTROL) >= 0) {
            if (const int digit = KeypadDigit(m.wParam, m.lParam)) {
                m.message = WM_CHAR;
                m.wParam = static_cast<WPARAM>(L'0' + digit);
            }
        }
    }
    return CallNextHookEx(nullptr, code, wp, lp);
}

class Win32PopupMenu final : public PopupMenu {
public:
    explicit Win32PopupMenu(FormWindow& form) : form_(form) {}

    void SetAccessibleName(const std::string& name) override { name_ = Widen(name); }

    int Popup(const std::vector<MenuLine>& lines, const TControl& at) override {
        const HMENU menu = CreatePopupMenu();
        if (!menu) {
            LogLastError("CreatePopupMenu");
            return -1;
        }
        // Ids from 1: TrackPopupMenuEx returns 0 for no choice.
        UINT id = 1;
        for (const MenuLine& line : lines) {
            AppendMenuW(menu, MF_STRING | (line.Enabled ? 0 : MF_GRAYED), id++, Widen(line.Caption).c_str());
            if (line.SeparatorAfter) AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        }
        RECT r{};
        GetWindowRect(CreateWindowIfNeeded(at), &r);
        // The menu closes on a click elsewhere only when its owner is the
        // foreground window; the posted message ends the menu's loop
        // cleanly once it is done (as the system's documentation asks).
        const HWND owner = form_.Handle();
        SetForegroundWindow(owner);
        DropQueuedControlChar();
        // A tip already shown stays up over the menu (under Wine over its
        // first item): it goes; no other shows while the menu is open.
        if (const HWND tooltip = form_.Tooltip()) SendMessageW(tooltip, TTM_POP, 0, 0);
        tracked.name = name_;
        const HHOOK hook = SetWindowsHookExW(WH_CBT, WatchMenuWindow, nullptr, GetCurrentThreadId());
        const HHOOK keys = SetWindowsHookExW(WH_MSGFILTER, FilterMenuKeys, nullptr, GetCurrentThreadId());
        const int chosen = static_cast<int>(TrackPopupMenuEx(
            menu, TPM_RETURNCMD | TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON, r.left, r.bottom, owner, nullptr));
        if (hook) UnhookWindowsHookEx(hook);
        if (keys) UnhookWindowsHookEx(keys);
        Unhook();
        PostMessageW(owner, WM_NULL, 0, 0);
        DestroyMenu(menu);
        return chosen - 1;
    }

private:
    FormWindow& form_;
    std::wstring name_;
};

}  // namespace

std::unique_ptr<PopupMenu> MakePopupMenu(TPopupMenu&, FormWindow& form) {
    return std::make_unique<Win32PopupMenu>(form);
}

}  // namespace gui::native::win32
