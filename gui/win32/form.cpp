// The Win32 window behind TForm: a fixed-border top-level window with a
// system menu and a minimize box, its fonts and its tooltip control.
// backend.h first: it brings windows.h in without its MessageBox macro.
#include "gui/win32/backend.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "gui/forms.h"
#include "gui/native.h"
#include "gui/win32/controls.h"

namespace gui::native::win32 {
namespace {

constexpr wchar_t kClassName[] = L"Korvane";
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = 0;
constexpr int kDesignDpi = 96;

// Per-monitor DPI functions of Windows 10; looked up so that the program
// still starts where they are missing.
UINT DpiOf(HWND hwnd) {
    using Fn = UINT(WINAPI*)(HWND);
    static const auto fn = reinterpret_cast<Fn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    if (fn && hwnd) {
        if (const UINT dpi = fn(hwnd)) return dpi;
    }
    const HDC dc = GetDC(nullptr);
    const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(nullptr, dc);
    return dpi > 0 ? static_cast<UINT>(dpi) : kDesignDpi;
}

RECT OuterRect(int width, int height, UINT dpi) {
    using Fn = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
    static const auto fn = reinterpret_cast<Fn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
    RECT r{0, 0, width, height};
    if (!fn || !fn(&r, kStyle, FALSE, kExStyle, dpi)) AdjustWindowRectEx(&r, kStyle, FALSE, kExStyle);
    return r;
}

// The icon's rows as the AND mask (1: transparent) and XOR mask (all 0:
// black where the mask lets the pixel through).
HICON MakeIcon(const TIcon& icon) {
    constexpr int kBytesPerRow = TIcon::Size / 8;
    std::vector<BYTE> andMask(TIcon::Size * kBytesPerRow, 0xFF);
    std::vector<BYTE> xorMask(andMask.size(), 0x00);
    for (int y = 0; y < TIcon::Size; ++y) {
        for (int x = 0; x < TIcon::Size; ++x) {
            if (icon.Rows[y][x] == '#') andMask[y * kBytesPerRow + x / 8] &= static_cast<BYTE>(~(0x80 >> (x % 8)));
        }
    }
    return CreateIcon(GetModuleHandleW(nullptr), TIcon::Size, TIcon::Size, 1, 1, andMask.data(), xorMask.data());
}

int Scale(int length, UINT to, UINT from) { return MulDiv(length, static_cast<int>(to), static_cast<int>(from)); }

class Win32Form final : public Form, public FormWindow {
public:
    explicit Win32Form(TForm& owner) : owner_(owner) {
        Register();
        hwnd_ = CreateWindowExW(kExStyle, kClassName, L"", kStyle, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, nullptr,
                                nullptr, GetModuleHandleW(nullptr), this);
        dpi_ = DpiOf(hwnd_);
    }
    ~Win32Form() override {
        if (IsWindow(hwnd_)) DestroyWindow(hwnd_);
        if (IsWindow(tooltip_)) DestroyWindow(tooltip_);
        for (HFONT f : {font_, bold_}) {
            if (f) DeleteObject(f);
        }
        if (icon_) DestroyIcon(icon_);
    }

    HWND Handle() const override { return hwnd_; }
    HFONT Font(bool bold) const override { return bold ? bold_ : font_; }
    HWND Tooltip() const override { return tooltip_; }

    void PointerMoved(const MSG& move) override {
        if (tooltip_) return;
        MakeTooltip();
        // The move that made it came before its hooks on the controls.
        if (tooltip_) SendMessageW(tooltip_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&move));
    }

    std::unique_ptr<Edit> CreateEdit(TEdit& owner) override { return MakeEdit(owner, *this); }
    std::unique_ptr<Control> CreateButton(TButton& owner) override { return MakeButton(owner, *this); }
    std::unique_ptr<Control> CreateStaticText(TStaticText& owner) override { return MakeStaticText(owner, *this); }

    void SetCaption(const std::string& caption) override { SetWindowTextW(hwnd_, Widen(caption).c_str()); }

    void SetClientSize(int width, int height) override {
        clientWidth_ = width;
        clientHeight_ = height;
        const RECT r = OuterRect(width, height, dpi_);
        SetWindowPos(hwnd_, nullptr, 0, 0, r.right - r.left, r.bottom - r.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    void SetFont(const TFont& font) override {
        font_spec_ = font;
        MakeFonts();
    }

    double FontPixelHeight() const override { return std::abs(FontHeight()); }

    void SetIcon(const TIcon& icon) override {
        if (icon_) DestroyIcon(icon_);
        icon_ = MakeIcon(icon);
        SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
        SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon_));
    }

    void SetStayOnTop(bool onTop) override {
        onTop_ = onTop;
        ApplyStayOnTop();
    }

    TRect DesktopRect() const override {
        // Counted from the origin, as far as the desktop reaches.
        return {0, 0, GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                GetSystemMetrics(SM_YVIRTUALSCREEN) + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
    }

    TRect FrameRect() const override {
        RECT r{};
        GetWindowRect(hwnd_, &r);
        return {r.left, r.top, r.right - r.left, r.bottom - r.top};
    }

    void MoveFrameTo(int left, int top) override {
        SetWindowPos(hwnd_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    void Show() override {
        // The first show takes the command the process was started with
        // (maximized, minimized without activation, ...).
        int command = SW_SHOW;
        if (!shownOnce_) {
            STARTUPINFOW si{};
            si.cb = sizeof si;
            GetStartupInfoW(&si);
            command = (si.dwFlags & STARTF_USESHOWWINDOW) ? si.wShowWindow : SW_SHOWNORMAL;
            shownOnce_ = true;
        }
        for (const auto& c : owner_.Controls()) HandleOf(*c);
        ShowWindow(hwnd_, command);
        ApplyStayOnTop();  // a hidden window may not keep it
        UpdateWindow(hwnd_);
    }

    void Close() override { SendMessageW(hwnd_, WM_CLOSE, 0, 0); }
    bool Visible() const override { return IsWindow(hwnd_) && IsWindowVisible(hwnd_); }

private:
    static void Register() {
        static const ATOM atom = [] {
            WNDCLASSEXW wc{};
            wc.cbSize = sizeof wc;
            wc.lpfnWndProc = WindowProc;
            wc.hInstance = GetModuleHandleW(nullptr);
            wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
            wc.hIcon = LoadIconW(wc.hInstance, MAKEINTRESOURCEW(1));
            wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
            wc.lpszClassName = kClassName;
            return RegisterClassExW(&wc);
        }();
        (void)atom;
    }

    // Not owned by the window: under Wine a window that owns a topmost popup
    // (a tooltip always is one) can no longer be made topmost.
    void MakeTooltip() {
        tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
        if (!tooltip_) return;
        for (HWND child = GetWindow(hwnd_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            if (ControlOf(child)) AddHintTool(tooltip_, hwnd_, child);
        }
    }

    void ApplyStayOnTop() {
        SetWindowPos(hwnd_, onTop_ ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }

    int FontHeight() const { return -Scale(font_spec_.Height, dpi_, kDesignDpi); }

    void MakeFonts() {
        for (HFONT f : {font_, bold_}) {
            if (f) DeleteObject(f);
        }
        const std::wstring face = Widen(font_spec_.Name);
        const auto make = [&](int weight) {
            return CreateFontW(FontHeight(), 0, 0, 0, weight, FALSE, FALSE, FALSE,
                               static_cast<DWORD>(font_spec_.Charset), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                               DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.c_str());
        };
        font_ = make(FW_NORMAL);
        bold_ = make(FW_BOLD);
    }

    // A monitor of another resolution: new fonts, the layout scaled anew.
    void OnDpiChanged(UINT dpi, const RECT& suggested) {
        const UINT old = dpi_;
        dpi_ = dpi;
        MakeFonts();
        for (const auto& c : owner_.Controls()) {
            ChildWindowOf(*c).ApplyFont();
            c->Native().SetBounds(owner_.Scaled(c->BoundsRect()));
        }
        const RECT r = OuterRect(Scale(clientWidth_, dpi, old), Scale(clientHeight_, dpi, old), dpi);
        clientWidth_ = Scale(clientWidth_, dpi, old);
        clientHeight_ = Scale(clientHeight_, dpi, old);
        SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }

    void OnCommand(WPARAM wp, HWND child) {
        TControl* control = ControlOf(child);
        if (!control) return;
        const WORD code = HIWORD(wp);
        if (control->Kind() == TControlKind::Button && code == BN_CLICKED) {
            static_cast<TButton*>(control)->Click();
        } else if (control->Kind() == TControlKind::Edit && code == EN_CHANGE) {
            // A rewrite reports the change itself, once.
            if (!EnforceFieldRules(child)) static_cast<TEdit*>(control)->Change();
        }
    }

    LRESULT OnNotify(NMHDR& hdr) {
        if (hdr.hwndFrom != tooltip_) return 0;
        if (hdr.code == TTN_GETDISPINFOW) {
            auto& info = reinterpret_cast<NMTTDISPINFOW&>(hdr);
            info.lpszText = const_cast<wchar_t*>(HintFor(reinterpret_cast<HWND>(hdr.idFrom)));
            info.hinst = nullptr;
        } else if (hdr.code == TTN_SHOW) {
            PlaceTip(reinterpret_cast<HWND>(hdr.idFrom));
            return TRUE;  // placed here
        }
        return 0;
    }

    // A tip below the pointer would cover the control under the one it
    // names, and under Wine it takes that control's clicks although it is
    // transparent. So it goes just outside the window, below it (above it
    // at the foot of the screen), lined up with its control.
    void PlaceTip(HWND control) {
        RECT frame{};
        RECT item{};
        RECT tip{};
        GetWindowRect(hwnd_, &frame);
        GetWindowRect(control, &item);
        GetWindowRect(tooltip_, &tip);
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoW(MonitorFromWindow(hwnd_, MONITOR_DEFAULTTONEAREST), &monitor);
        const LONG height = tip.bottom - tip.top;
        const LONG top = frame.bottom + height <= monitor.rcWork.bottom ? frame.bottom : frame.top - height;
        const LONG left = std::min(item.left, monitor.rcWork.right - (tip.right - tip.left));
        SetWindowPos(tooltip_, HWND_TOPMOST, std::max(left, monitor.rcWork.left), top, 0, 0,
                     SWP_NOSIZE | SWP_NOACTIVATE);
    }

    // Without a dialog manager the window itself keeps the focused control
    // across deactivation and gives it back, as a move of nobody's.
    bool OnActivate(WPARAM wp) {
        if (LOWORD(wp) == WA_INACTIVE) {
            const HWND focus = GetFocus();
            if (focus && IsChild(hwnd_, focus)) SetPropW(hwnd_, kSavedFocus, focus);
            return false;
        }
        const auto saved = static_cast<HWND>(GetPropW(hwnd_, kSavedFocus));
        if (!saved || !IsWindow(saved) || !IsWindowEnabled(saved) || IsIconic(hwnd_)) return false;
        FocusTracking& f = Focus();
        f.restoring = true;
        ::SetFocus(saved);
        f.restoring = false;
        return true;
    }

    LRESULT Handle(UINT msg, WPARAM wp, LPARAM lp) {
        switch (msg) {
            case WM_COMMAND: OnCommand(wp, reinterpret_cast<HWND>(lp)); return 0;
            case WM_MOUSEMOVE: {
                const MSG move{hwnd_, msg, wp, lp, static_cast<DWORD>(GetMessageTime()), {}};
                PointerMoved(move);
                break;
            }
            case WM_NOTIFY: return OnNotify(*reinterpret_cast<NMHDR*>(lp));
            case WM_ACTIVATE:
                if (OnActivate(wp)) return 0;
                break;
            case WM_CTLCOLORSTATIC: {
                // Labels on the button face; the read-only field stays white.
                const TControl* c = ControlOf(reinterpret_cast<HWND>(lp));
                const int color = c && c->Kind() == TControlKind::Edit ? COLOR_WINDOW : COLOR_BTNFACE;
                SetBkColor(reinterpret_cast<HDC>(wp), GetSysColor(color));
                SetTextColor(reinterpret_cast<HDC>(wp), GetSysColor(COLOR_WINDOWTEXT));
                return reinterpret_cast<LRESULT>(GetSysColorBrush(color));
            }
            case 0x02E0: {  // WM_DPICHANGED
                OnDpiChanged(HIWORD(wp), *reinterpret_cast<const RECT*>(lp));
                return 0;
            }
            case WM_DESTROY: PostQuitMessage(0); return 0;
            default: break;
        }
        return DefWindowProcW(hwnd_, msg, wp, lp);
    }

    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
        if (msg == WM_NCCREATE) {
            auto* self = static_cast<Win32Form*>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams);
            self->hwnd_ = hwnd;
            SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        }
        auto* self = reinterpret_cast<Win32Form*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (msg == WM_NCDESTROY) {
            RemovePropW(hwnd, kSavedFocus);
            SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        }
        return self ? self->Handle(msg, wp, lp) : DefWindowProcW(hwnd, msg, wp, lp);
    }

    TForm& owner_;
    HWND hwnd_ = nullptr;
    HWND tooltip_ = nullptr;
    HFONT font_ = nullptr;
    HFONT bold_ = nullptr;
    HICON icon_ = nullptr;
    TFont font_spec_;
    UINT dpi_ = kDesignDpi;
    int clientWidth_ = 0;
    int clientHeight_ = 0;
    bool shownOnce_ = false;
    bool onTop_ = false;
};

}  // namespace

HWND WindowOf(const TForm& form) { return static_cast<const Win32Form&>(form.Native()).Handle(); }

}  // namespace gui::native::win32

namespace gui::native {
std::unique_ptr<Form> CreateForm(TForm& owner) { return std::make_unique<win32::Win32Form>(owner); }
}  // namespace gui::native
