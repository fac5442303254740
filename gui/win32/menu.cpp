// The Win32 menu behind TPopupMenu: a popup menu of the system, tracked
// modally for the form's window (TrackPopupMenuEx), which screen readers
// read as a menu of items.
#include "gui/win32/control.h"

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

class Win32PopupMenu final : public PopupMenu {
public:
    explicit Win32PopupMenu(FormWindow& form) : form_(form) {}

    // The system's menu window takes no name from its program: MSAA
    // clients call it by its role.
    void SetAccessibleName(const std::string&) override {}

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
        const int chosen = static_cast<int>(TrackPopupMenuEx(
            menu, TPM_RETURNCMD | TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON, r.left, r.bottom, owner, nullptr));
        PostMessageW(owner, WM_NULL, 0, 0);
        DestroyMenu(menu);
        return chosen - 1;
    }

private:
    FormWindow& form_;
};

}  // namespace

std::unique_ptr<PopupMenu> MakePopupMenu(TPopupMenu&, FormWindow& form) {
    return std::make_unique<Win32PopupMenu>(form);
}

}  // namespace gui::native::win32
