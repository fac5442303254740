// The Win32 window behind TForm: a fixed-border top-level window with a
// system menu and a minimize box, and its fonts. It passes its controls'
// notifications on to the control they name.
// backend.h first: it brings windows.h in without its MessageBox macro.
#include "gui/win32/backend.h"

#include <commctrl.h>

#include <cstdlib>
#include <memory>

#include "gui/forms.h"
#include "gui/native.h"
#include "gui/win32/control.h"
#include "gui/win32/dpi.h"
#include "gui/win32/hints.h"
#include "gui/win32/icon.h"

namespace gui::native::win32 {
namespace {

constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = 0;
class Win32Form final : public Form, public FormWindow {
public:
    explicit Win32Form(TForm& owner) : owner_(owner) {
        const ATOM windowClass = Register();
        if (!windowClass) return;
        hwnd_ = CreateWindowExW(kExStyle, MAKEINTATOM(windowClass), L"", kStyle, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0,
                                nullptr, nullptr, GetModuleHandleW(nullptr), this);
        if (!hwnd_) LogLastError("CreateWindowExW (form)");
        dpi_ = DpiOf(hwnd_);
    }
    ~Win32Form() override {
        if (IsWindow(hwnd_)) DestroyWindow(hwnd_);
        if (IsWindow(tooltip_)) DestroyWindow(tooltip_);
        if (icon_) DestroyIcon(icon_);
    }

    HWND Handle() const override { return hwnd_; }
    HFONT Font(bool bold) const override { return fonts_.Get(bold); }
    HWND Tooltip() const override { return tooltip_; }

    void PointerMoved(const MSG& move) override {
        if (tooltip_) return;
        tooltip_ = MakeTooltip(hwnd_);
        // The move that made it came before its hooks on the controls.
        if (tooltip_) SendMessageW(tooltip_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&move));
    }

    std::unique_ptr<Edit> CreateEdit(TEdit& owner) override { return MakeEdit(owner, *this); }
    std::unique_ptr<Control> CreateButton(TButton& owner) override { return MakeButton(owner, *this); }
    std::unique_ptr<Label> CreateStaticText(TStaticText& owner) override { return MakeStaticText(owner, *this); }
    std::unique_ptr<PopupMenu> CreatePopupMenu(TPopupMenu& owner) override { return MakePopupMenu(owner, *this); }
    std::unique_ptr<ListBox> CreateListBox(TListBox& owner) override { return MakeListBox(owner, *this); }

    void SetCaption(const std::string& caption) override { SetWindowTextW(hwnd_, Widen(caption).c_str()); }

    void SetClientSize(int width, int height) override {
        clientWidth_ = width;
        clientHeight_ = height;
        const RECT r = OuterRect(width, height, kStyle, kExStyle, dpi_);
        SetWindowPos(hwnd_, nullptr, 0, 0, r.right - r.left, r.bottom - r.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    void SetFont(const TFont& font) override {
        fontHeight_ = font.Height;
        fonts_.Choose(font);
        fonts_.Make(FontHeight());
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

    bool Show() override {
        if (!hwnd_) return false;
        for (const auto& c : owner_.Controls()) {
            if (!CreateWindowIfNeeded(*c)) return false;
        }
        DragAcceptFiles(hwnd_, TRUE);
        ShowWindow(hwnd_, ShowCommand());
        // Except a hidden start: a window nobody sees, holding the one-copy
        // lock, would turn every later start away. It shows normally. (The
        // system may put the start's command in place of the first call's
        // own; a second call is taken as given.)
        if (!IsWindowVisible(hwnd_)) ShowWindow(hwnd_, SW_SHOWNORMAL);
        ApplyStayOnTop();  // a hidden window may not keep it
        UpdateWindow(hwnd_);
        return true;
    }

    void Close() override { SendMessageW(hwnd_, WM_CLOSE, 0, 0); }
    bool Visible() const override { return IsWindow(hwnd_) && IsWindowVisible(hwnd_); }

    // An owned window is kept in front of its owner by the system.
    bool ShowModal(Form& owner) override {
        if (!hwnd_) return false;
        for (const auto& c : owner_.Controls()) {
            if (!CreateWindowIfNeeded(*c)) return false;
        }
        ownerHwnd_ = static_cast<Win32Form&>(owner).Handle();
        box_ = modal_ = true;
        EnterModal(hwnd_, ownerHwnd_);
        return true;
    }

    void RunModal(Form&) override {
        RunModalLoop(modal_);
        EndModal();
    }

private:
    static ATOM Register() {
        static const ATOM atom = RegisterFormClass(WindowProc);
        return atom;
    }

    // The first show takes the command the process was started with
    // (maximized, minimized without activation, ...).
    int ShowCommand() {
        if (shownOnce_) return SW_SHOW;
        shownOnce_ = true;
        STARTUPINFOW si{};
        si.cb = sizeof si;
        GetStartupInfoW(&si);
        return (si.dwFlags & STARTF_USESHOWWINDOW) ? si.wShowWindow : SW_SHOWNORMAL;
    }

    void ApplyStayOnTop() { SetTopmost(hwnd_, onTop_); }

    void EndModal() {
        if (!modal_) return;
        modal_ = false;
        LeaveModal(hwnd_, ownerHwnd_);
    }

    int FontHeight() const { return -Scale(fontHeight_, dpi_, kDesignDpi); }

    // A monitor of another resolution: new fonts, the layout scaled anew.
    void OnDpiChanged(UINT dpi, const RECT& suggested) {
        const UINT old = dpi_;
        dpi_ = dpi;
        fonts_.Make(FontHeight());
        for (const auto& c : owner_.Controls()) ChildWindowOf(*c).ApplyFont();
        owner_.Rescale();
        clientWidth_ = Scale(clientWidth_, dpi, old);
        clientHeight_ = Scale(clientHeight_, dpi, old);
        const RECT r = OuterRect(clientWidth_, clientHeight_, kStyle, kExStyle, dpi);
        SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }

    // There is no dialog manager to keep the focused control while another
    // window is active, so the form keeps it itself and gives it back when
    // it is activated again. Giving it back is no focus move: the field's
    // text stays selected as it was.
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

    // A notice about a control comes from the control itself, or from the
    // tooltip, which names the control in idFrom.
    LRESULT ForwardNotify(NMHDR& notice) {
        const HWND about = notice.hwndFrom == tooltip_ ? reinterpret_cast<HWND>(notice.idFrom) : notice.hwndFrom;
        ChildWindow* child = IsChild(hwnd_, about) ? ChildWindowOf(about) : nullptr;
        return child ? child->OnNotify(notice) : 0;
    }

    // A right-click that no control took for its own menu (a field does)
    // comes here, from a button or label, and over a disabled control,
    // which the system skips for the mouse. The keyboard's menu key
    // (no point: -1, -1) opens nothing here.
    void OnContextMenu(LPARAM lp) {
        POINT at{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
        if (at.x == -1 && at.y == -1) return;
        ScreenToClient(hwnd_, &at);
        InputContextClick(owner_, at.x, at.y);
    }

    // The WM_CTLCOLOR* messages: null when the control leaves its colours
    // to the system.
    HBRUSH ForwardColor(WPARAM dc, LPARAM control) {
        ChildWindow* child = ChildWindowOf(reinterpret_cast<HWND>(control));
        return child ? child->OnColor(reinterpret_cast<HDC>(dc)) : nullptr;
    }

    LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
        switch (msg) {
            case WM_COMMAND:
                if (ChildWindow* child = ChildWindowOf(reinterpret_cast<HWND>(lp))) child->OnCommand(HIWORD(wp));
                return 0;
            case WM_NOTIFY: return ForwardNotify(*reinterpret_cast<NMHDR*>(lp));
            case WM_CTLCOLOREDIT:
            case WM_CTLCOLORBTN:
            case WM_CTLCOLORSTATIC:
                if (const HBRUSH brush = ForwardColor(wp, lp)) return reinterpret_cast<LRESULT>(brush);
                break;
            case WM_CONTEXTMENU:
                OnContextMenu(lp);
                return 0;
            case WM_MOUSEMOVE: PointerMoved({hwnd_, msg, wp, lp, static_cast<DWORD>(GetMessageTime()), {}}); break;
            case WM_ACTIVATE:
                if (OnActivate(wp)) return 0;
                break;
            case kWmDpiChanged: OnDpiChanged(HIWORD(wp), *reinterpret_cast<const RECT*>(lp)); return 0;
            case WM_CLOSE:
                if (!box_) break;
                EndModal();  // a box hides; only the main form ends the program
                return 0;
            case WM_DROPFILES: DropFilesOn(owner_, reinterpret_cast<HDROP>(wp)); return 0;
            case WM_DESTROY:
                if (!box_) PostQuitMessage(0);
                return 0;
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
        return self ? self->HandleMessage(msg, wp, lp) : DefWindowProcW(hwnd, msg, wp, lp);
    }

    TForm& owner_;
    HWND hwnd_ = nullptr;
    HWND tooltip_ = nullptr;
    FormFonts fonts_;
    HICON icon_ = nullptr;
    int fontHeight_ = 12;
    UINT dpi_ = kDesignDpi;
    int clientWidth_ = 0;
    int clientHeight_ = 0;
    bool shownOnce_ = false;
    bool onTop_ = false;
    bool box_ = false;    // shown as a box of another form
    bool modal_ = false;  // its loop runs
    HWND ownerHwnd_ = nullptr;
};

}  // namespace

void SetTopmost(HWND hwnd, bool onTop) {
    SetWindowPos(hwnd, onTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

HWND WindowOf(const TForm& form) { return static_cast<const Win32Form&>(form.Native()).Handle(); }

}  // namespace gui::native::win32

namespace gui::native {
std::unique_ptr<Form> CreateForm(TForm& owner) { return std::make_unique<win32::Win32Form>(owner); }
}  // namespace gui::native
