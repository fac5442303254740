// The Win32 menu behind TPopupMenu: a popup menu of the system, tracked
// modally for the form's window (TrackPopupMenuEx), which screen readers
// read as a menu of items, and by the name the program gives it.
#include "gui/win32/control.h"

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
            AppendMenuW(menu, MF_STRING | (line.Enabled ? 0 : MF_GRAYED) | (line.Checked ? MF_CHECKED : 0), id++,
                        Widen(line.Caption).c_str());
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
        tracked.name = name_;
        const HHOOK hook = SetWindowsHookExW(WH_CBT, WatchMenuWindow, nullptr, GetCurrentThreadId());
        const int chosen = static_cast<int>(TrackPopupMenuEx(
            menu, TPM_RETURNCMD | TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON, r.left, r.bottom, owner, nullptr));
        if (hook) UnhookWindowsHookEx(hook);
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
