// The Win32 application object behind TApplication: common controls, the
// message loop and the message box.
// backend.h first: it brings windows.h in without its MessageBox macro.
#include "gui/win32/backend.h"

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "gui/clipboard.h"
#include "gui/forms.h"
#include "gui/native.h"

namespace gui::native::win32 {

namespace {

std::wstring ClassOf(HWND hwnd) {
    wchar_t name[64] = {};
    GetClassNameW(hwnd, name, 64);
    return name;
}

// The text of the box that shows now, as given (the box shows it laid out
// in lines): what Ctrl+C copies, as Windows' own boxes copy theirs.
const std::string* boxGivenText = nullptr;

// The box's text: the static control that is not the icon and shows text.
bool IsTextControl(HWND child) {
    return _wcsicmp(ClassOf(child).c_str(), L"Static") == 0 &&
           (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) != SS_ICON && GetWindowTextLengthW(child) > 0;
}

// What a message box shows: its caption, its text (the static control that
// is not the icon, or the text as given) and its buttons from left to right.
std::string BoxText(HWND box) {
    std::string text;
    std::vector<std::pair<LONG, std::string>> buttons;
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child)) continue;
        const std::wstring cls = ClassOf(child);
        if (_wcsicmp(cls.c_str(), L"Button") == 0) {
            RECT r{};
            GetWindowRect(child, &r);
            buttons.emplace_back(r.left, Narrow(WindowText(child)));
        } else if (IsTextControl(child)) {
            text = Narrow(WindowText(child));
        }
    }
    std::stable_sort(buttons.begin(), buttons.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> labels;
    for (auto& button : buttons) labels.push_back(std::move(button.second));
    return BoxCopyText(Narrow(WindowText(box)), boxGivenText ? *boxGivenText : text, labels, "\r\n");
}

bool IsCopyKey(const MSG& msg) {
    if (msg.message != WM_KEYDOWN || GetKeyState(VK_CONTROL) >= 0 || GetKeyState(VK_MENU) < 0) return false;
    return msg.wParam == 'C' || msg.wParam == VK_INSERT;
}

// Whether Escape closes the box that shows now, as TApplication decides;
// where it does not, the hook keeps the key from the box, which Wine's box
// would end with IDCANCEL.
bool boxEscapeCloses = true;

// Keys in the box, seen in its own modal loop before the box sees them.
// Ctrl+C (or Ctrl+Insert) copies the box here, so that the text is the
// same as on every backend and the same where the system's box would copy
// itself (it never sees the key).
LRESULT CALLBACK BoxKeyHook(int code, WPARAM wp, LPARAM lp) {
    const auto* msg = reinterpret_cast<const MSG*>(lp);
    const HWND box = code == MSGF_DIALOGBOX && msg ? GetAncestor(msg->hwnd, GA_ROOT) : nullptr;
    if (box && ClassOf(box) == L"#32770") {
        if (IsCopyKey(*msg)) {
            SetClipboardText(BoxText(box));
            return TRUE;
        }
        if (!boxEscapeCloses && msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE) return TRUE;
    }
    return CallNextHookEx(nullptr, code, wp, lp);
}

// The system's box grows as tall as its text. One that would not keep
// within the work area of its screen shows its text, as laid out, in a
// read-only edit control that scrolls, as wide plus the scroll bar; the
// buttons move up under it. The keys stay the buttons' (no tab stop).
void KeepWithinWorkArea(HWND box) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (FindWindowExW(box, nullptr, L"Edit", nullptr) ||
        !GetMonitorInfoW(MonitorFromWindow(box, MONITOR_DEFAULTTONEAREST), &monitor)) {
        return;
    }
    const RECT area = monitor.rcWork;
    RECT frame{};
    GetWindowRect(box, &frame);
    const int excess = (frame.bottom - frame.top) - (area.bottom - area.top);
    HWND text = nullptr;
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (IsTextControl(child)) text = child;
    }
    if (excess <= 0 || !text) return;
    const auto placeOf = [box](HWND child) {
        RECT r{};
        GetWindowRect(child, &r);
        MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&r), 2);
        return r;
    };
    const RECT at = placeOf(text);
    const int bar = GetSystemMetrics(SM_CXVSCROLL);
    HWND view = CreateWindowExW(0, L"Edit", WindowText(text).c_str(),
                                WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY, at.left, at.top,
                                at.right - at.left + bar, at.bottom - at.top - excess, box, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    if (!view) return LogLastError("CreateWindowExW (box text)");
    SendMessageW(view, WM_SETFONT, SendMessageW(text, WM_GETFONT, 0, 0), FALSE);
    ShowWindow(text, SW_HIDE);
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (_wcsicmp(ClassOf(child).c_str(), L"Button") != 0) continue;
        const RECT r = placeOf(child);
        SetWindowPos(child, nullptr, r.left + bar / 2, r.top - excess, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    SetWindowPos(box, nullptr, frame.left, area.top, frame.right - frame.left + bar, area.bottom - area.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

// The box, as it first becomes active, laid out.
LRESULT CALLBACK BoxShowHook(int code, WPARAM wp, LPARAM lp) {
    const auto window = reinterpret_cast<HWND>(wp);
    if (code == HCBT_ACTIVATE && boxGivenText && ClassOf(window) == L"#32770") KeepWithinWorkArea(window);
    return CallNextHookEx(nullptr, code, wp, lp);
}

// The hooks for as long as one box shows.
class BoxHook {
public:
    BoxHook(bool escapeCloses, const std::string& text)
        : hook_(SetWindowsHookExW(WH_MSGFILTER, BoxKeyHook, nullptr, GetCurrentThreadId())),
          show_(SetWindowsHookExW(WH_CBT, BoxShowHook, nullptr, GetCurrentThreadId())) {
        if (!hook_ || !show_) LogLastError("SetWindowsHookExW (message box)");
        boxEscapeCloses = escapeCloses;
        boxGivenText = &text;
    }
    ~BoxHook() {
        if (hook_) UnhookWindowsHookEx(hook_);
        if (show_) UnhookWindowsHookEx(show_);
        boxGivenText = nullptr;
    }
    BoxHook(const BoxHook&) = delete;
    BoxHook& operator=(const BoxHook&) = delete;

private:
    HHOOK hook_;
    HHOOK show_;
};

// The text laid out in lines for the system's box, in its message font.
// The box wraps its text where it likes at its text's width: Wine's at the
// width of its template's text control, 176 dialog units (308 pixels in
// the message font at 96 dpi, as measured on the box), Windows' no
// narrower. Lines laid out within that width keep the breaks laid out.
std::wstring BoxShownText(const std::string& text) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return Widen(text);
    HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    const auto measure = [dc](const std::string& s) {
        const std::wstring w = Widen(s);
        SIZE size{};
        GetTextExtentPoint32W(dc, w.c_str(), static_cast<int>(w.size()), &size);
        return static_cast<int>(size.cx);
    };
    // The dialog base unit: the average width of the Latin letters.
    const int letters = measure("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const std::string shown = BoxLines(text, MulDiv(176, (letters / 26 + 1) / 2, 4), measure, "\r\n");
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    DeleteObject(font);
    return Widen(shown);
}

class Win32App final : public App {
public:
    Win32App() {
        INITCOMMONCONTROLSEX icc{sizeof icc, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
        InitCommonControlsEx(&icc);
    }

    // The taskbar shows the main form's caption: the title has no window
    // of its own to name.
    void SetTitle(const std::string&) override {}

    // Tab and the arrow keys are the form's own: no IsDialogMessage.
    void Run() override {
        MSG msg;
        while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }

    int MessageBox(TForm* owner, const std::string& text, const std::string& caption, unsigned flags,
                   bool escapeCloses) override {
        const HWND parent = owner ? WindowOf(*owner) : GetActiveWindow();
        // An always-on-top owner steps back while the box shows, so that
        // the box is in front of it, and comes forward again afterwards.
        const bool topmost = parent && (GetWindowLongPtrW(parent, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
        if (topmost) SetTopmost(parent, false);
        int result = 0;
        {
            const BoxHook keys(escapeCloses, text);
            result = ::MessageBoxW(parent, BoxShownText(text).c_str(), Widen(caption).c_str(), flags);
        }
        // Escape in a box with OK alone: its one button's answer, as Windows gives it.
        if (result == IDCANCEL && (flags & kBoxButtonBits) == mbOK) result = IDOK;
        if (topmost) SetTopmost(parent, true);
        if (parent) SetForegroundWindow(parent);
        return result;
    }
};

}  // namespace
}  // namespace gui::native::win32

namespace gui::native {
std::unique_ptr<App> CreateApp(const TProgram&) { return std::make_unique<win32::Win32App>(); }
}  // namespace gui::native
