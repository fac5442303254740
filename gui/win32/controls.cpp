// Win32 child windows behind TEdit, TButton and TStaticText. Each is
// subclassed so that keys and focus pass the form library's rules first.
// backend.h first: it brings windows.h in without its MessageBox macro.
#include "gui/win32/backend.h"

#include <commctrl.h>
#include <imm.h>

#include <algorithm>

#include "gui/field_text.h"
#include "gui/forms.h"
#include "gui/native.h"
#include "gui/win32/controls.h"

namespace gui::native::win32 {
namespace {

// What every wrapped child window keeps beside its HWND.
struct ChildState {
    ChildState(TControl& control, FormWindow& window) : owner(control), form(window) {}
    TControl& owner;
    FormWindow& form;
    std::wstring hint;
    bool swallowChar = false;  // the key's WM_CHAR is already handled
    bool typing = false;       // TypeChar: the character goes to the control
    bool imeDisabled = false;
    bool upper = false;
    int maxLength = 0;
    bool fixing = false;
    WNDPROC nativeProc = nullptr;
};

ChildState* StateOf(HWND hwnd) {
    return hwnd ? reinterpret_cast<ChildState*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA)) : nullptr;
}

TKey ToKey(WPARAM vk) {
    switch (vk) {
        case VK_TAB: return TKey::Tab;
        case VK_RETURN: return TKey::Return;
        case VK_ESCAPE: return TKey::Escape;
        case VK_SPACE: return TKey::Space;
        case VK_LEFT: return TKey::Left;
        case VK_RIGHT: return TKey::Right;
        case VK_UP: return TKey::Up;
        case VK_DOWN: return TKey::Down;
        default: return TKey::Other;
    }
}

TShiftState ShiftNow() {
    return {GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0, GetKeyState(VK_MENU) < 0};
}

// The characters that keys handled on WM_KEYDOWN produce.
bool IsKeyDownChar(WPARAM ch) { return ch == L'\t' || ch == L'\r' || ch == L'\n' || ch == 0x1B; }

// Returns true when the message is used up.
bool OnKeyDown(ChildState& s, WPARAM vk) {
    const TKey key = ToKey(vk);
    if (key == TKey::Other || key == TKey::Space) return false;
    const bool used = s.owner.Owner().HandleKey(s.owner, {key, ShiftNow(), 0});
    if (used) s.swallowChar = vk == VK_TAB || vk == VK_RETURN || vk == VK_ESCAPE;
    return used;
}

bool OnChar(ChildState& s, WPARAM ch) {
    if (s.typing) return false;
    if (IsKeyDownChar(ch)) {
        // Already seen on WM_KEYDOWN: eaten there, or the control's own.
        const bool eat = s.swallowChar;
        s.swallowChar = false;
        return eat;
    }
    return s.owner.Owner().HandleKey(s.owner, {TKey::Other, ShiftNow(), static_cast<TChar>(ch)});
}

void OnFocusIn(ChildState& s, HWND hwnd) {
    if (s.owner.Kind() == TControlKind::Button) SendMessageW(hwnd, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    if (s.imeDisabled) ImmAssociateContextEx(hwnd, nullptr, 0);
    const FocusTracking& f = Focus();
    if (f.ownMove || f.restoring) return;
    s.owner.Owner().HandleFocusIn(s.owner, f.mouseDown ? TFocusReason::Mouse : TFocusReason::Other);
}

// The control's own window procedure, as it was before the hook.
LRESULT Native(const ChildState& s, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    return CallWindowProcW(s.nativeProc, hwnd, msg, wp, lp);
}

// Hooked in place of the control's window procedure, with the state in
// GWLP_USERDATA. Not SetWindowSubclass: its chain looks the window's
// property up on every message, which under Wine is a server round trip
// each, and building the form sends hundreds of messages.
LRESULT CALLBACK HookProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    ChildState* state = StateOf(hwnd);
    if (!state) return DefWindowProcW(hwnd, msg, wp, lp);  // not reached: hooked after creation
    ChildState& s = *state;
    switch (msg) {
        case WM_GETDLGCODE: return DLGC_WANTALLKEYS | Native(s, hwnd, msg, wp, lp);
        case WM_KEYDOWN:
            if (OnKeyDown(s, wp)) return 0;
            break;
        case WM_CHAR:
            if (OnChar(s, wp)) return 0;
            break;
        case WM_SETFOCUS: {
            const LRESULT r = Native(s, hwnd, msg, wp, lp);
            OnFocusIn(s, hwnd);
            return r;
        }
        case WM_KILLFOCUS:
            if (s.owner.Kind() == TControlKind::Button) SendMessageW(hwnd, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
            break;
        case WM_MOUSEMOVE: {
            const MSG move{hwnd, msg, wp, lp, static_cast<DWORD>(GetMessageTime()), {}};
            s.form.PointerMoved(move);
            break;
        }
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            // The control takes the focus itself while handling the click.
            Focus().mouseDown = true;
            const LRESULT r = Native(s, hwnd, msg, wp, lp);
            Focus().mouseDown = false;
            return r;
        }
        case WM_NCDESTROY:
            // The last message: the control's own procedure cleans up.
            SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(s.nativeProc));
            SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
            return CallWindowProcW(s.nativeProc, hwnd, msg, wp, lp);
        default: break;
    }
    return Native(s, hwnd, msg, wp, lp);
}

}  // namespace

void AddHintTool(HWND tooltip, HWND parent, HWND control) {
    TTTOOLINFOW ti{};
    ti.cbSize = sizeof ti;
    // Transparent: a click on a tip that covers a neighbour reaches it.
    ti.uFlags = TTF_IDISHWND | TTF_SUBCLASS | TTF_TRANSPARENT;
    ti.hwnd = parent;
    ti.uId = reinterpret_cast<UINT_PTR>(control);
    ti.lpszText = LPSTR_TEXTCALLBACKW;
    SendMessageW(tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
}

namespace {

void RemoveTool(HWND tooltip, HWND parent, HWND control) {
    TTTOOLINFOW ti{};
    ti.cbSize = sizeof ti;
    ti.hwnd = parent;
    ti.uId = reinterpret_cast<UINT_PTR>(control);
    SendMessageW(tooltip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
}

// The members every control wrapper has in common. The native window is
// made when it is first needed (the form shows, or someone asks for it),
// with what was set before given to CreateWindowExW: under Wine every
// later change is a server round trip or more, and a form sets a dozen
// things on each of its controls.
template <class Base>
class ChildControl : public Base, public ChildWindow {
public:
    ChildControl(TControl& owner, FormWindow& form, const wchar_t* cls, DWORD style, DWORD exStyle,
                 bool bold)
        : state_(owner, form),
          cls_(cls),
          style_(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style),
          exStyle_(exStyle),
          bold_(bold) {}
    ~ChildControl() override {
        if (!IsWindow(hwnd_)) return;
        const FormWindow& form = state_.form;
        if (IsWindow(form.Tooltip())) RemoveTool(form.Tooltip(), form.Handle(), hwnd_);
        DestroyWindow(hwnd_);
    }

    HWND Realize() override {
        if (hwnd_) return hwnd_;
        const FormWindow& form = state_.form;
        hwnd_ = CreateWindowExW(exStyle_, cls_, text_.c_str(), style_, bounds_.Left, bounds_.Top, bounds_.Width,
                                bounds_.Height, form.Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&state_));
        state_.nativeProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(HookProc)));
        SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(form.Font(bold_)), FALSE);
        Configure();
        if (const HWND tooltip = form.Tooltip()) AddHintTool(tooltip, form.Handle(), hwnd_);
        return hwnd_;
    }

    void ApplyFont() override {
        if (hwnd_) SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(state_.form.Font(bold_)), TRUE);
    }

    void SetBounds(const TRect& r) override {
        if (!hwnd_) {
            bounds_ = r;
            return;
        }
        SetWindowPos(hwnd_, nullptr, r.Left, r.Top, r.Width, r.Height, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    std::string Text() const override { return Narrow(hwnd_ ? WindowText(hwnd_) : text_); }
    void SetText(const std::string& text) override {
        if (!hwnd_) {
            text_ = Widen(text);
            return;
        }
        SetWindowTextW(hwnd_, Widen(text).c_str());
    }
    void SetEnabled(bool enabled) override {
        if (!hwnd_) return SetStyle(WS_DISABLED, !enabled);
        EnableWindow(hwnd_, enabled);
    }
    void SetVisible(bool visible) override {
        if (!hwnd_) return SetStyle(WS_VISIBLE, visible);
        ShowWindow(hwnd_, visible ? SW_SHOWNA : SW_HIDE);
    }
    void SetHint(const std::string& hint) override { state_.hint = Widen(hint); }
    void SetFocus(TFocusReason) override {
        // A minimized or inactive window gets the focus back when it is
        // activated; taking it now would activate the window.
        const HWND hwnd = Realize();
        const HWND top = GetAncestor(hwnd, GA_ROOT);
        if (IsIconic(top) || GetActiveWindow() != top) {
            SetPropW(top, kSavedFocus, hwnd);
            return;
        }
        FocusTracking& f = Focus();
        const bool was = f.ownMove;
        f.ownMove = true;
        ::SetFocus(hwnd);
        f.ownMove = was;
    }
    bool Focused() const override { return hwnd_ && GetFocus() == hwnd_; }

protected:
    // What the window gets once made, beyond its creation arguments.
    virtual void Configure() {}
    // A style bit, before the window is made.
    void SetStyle(DWORD bit, bool on) { style_ = on ? style_ | bit : style_ & ~bit; }

    ChildState state_;
    HWND hwnd_ = nullptr;

private:
    const wchar_t* cls_;
    DWORD style_;
    DWORD exStyle_;
    bool bold_;
    TRect bounds_{};
    std::wstring text_;
};

class Win32Edit final : public ChildControl<Edit> {
public:
    Win32Edit(TEdit& owner, FormWindow& form)
        : ChildControl(owner, form, L"EDIT", WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, false) {}

    void SetMaxLength(int length) override {
        state_.maxLength = length;
        limitSet_ = true;
        if (hwnd_) SendMessageW(hwnd_, EM_SETLIMITTEXT, static_cast<WPARAM>(std::max(length, 0)), 0);
    }
    void SetCharCase(TCharCase charCase) override {
        state_.upper = charCase == TCharCase::UpperCase;
        if (!hwnd_) return SetStyle(ES_UPPERCASE, state_.upper);
        const LONG_PTR style = GetWindowLongPtrW(hwnd_, GWL_STYLE);
        SetWindowLongPtrW(hwnd_, GWL_STYLE, state_.upper ? style | ES_UPPERCASE : style & ~ES_UPPERCASE);
    }
    void SetReadOnly(bool readOnly) override {
        if (!hwnd_) return SetStyle(ES_READONLY, readOnly);
        SendMessageW(hwnd_, EM_SETREADONLY, readOnly, 0);
    }
    void SetImeDisabled(bool disabled) override {
        state_.imeDisabled = disabled;
        if (hwnd_) ImmAssociateContextEx(hwnd_, nullptr, disabled ? 0 : IACE_DEFAULT);
    }
    void SelectAll() override { SendMessageW(Realize(), EM_SETSEL, 0, -1); }
    std::string SelText() const override {
        if (!hwnd_) return {};
        DWORD from = 0;
        DWORD to = 0;
        SendMessageW(hwnd_, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
        const std::wstring text = WindowText(hwnd_);
        from = std::min<DWORD>(from, static_cast<DWORD>(text.size()));
        to = std::clamp<DWORD>(to, from, static_cast<DWORD>(text.size()));
        return Narrow(std::wstring_view(text).substr(from, to - from));
    }
    void CopyToClipboard() override { SendMessageW(Realize(), WM_COPY, 0, 0); }
    void TypeChar(TChar ch) override {
        const HWND hwnd = Realize();
        state_.typing = true;
        SendMessageW(hwnd, WM_CHAR, ch, 1);
        state_.typing = false;
    }

private:
    void Configure() override {
        if (limitSet_) SendMessageW(hwnd_, EM_SETLIMITTEXT, static_cast<WPARAM>(std::max(state_.maxLength, 0)), 0);
        if (state_.imeDisabled) ImmAssociateContextEx(hwnd_, nullptr, 0);
    }

    bool limitSet_ = false;
};

class Win32Button final : public ChildControl<Control> {
public:
    Win32Button(TButton& owner, FormWindow& form)
        : ChildControl(owner, form, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0, false) {}
};

class Win32StaticText final : public ChildControl<Control> {
public:
    Win32StaticText(TStaticText& owner, FormWindow& form)
        : ChildControl(owner, form, L"STATIC", SS_CENTER | SS_CENTERIMAGE | SS_SUNKEN | SS_NOPREFIX, 0, true) {}
};

}  // namespace

const wchar_t* HintFor(HWND control) {
    const ChildState* s = StateOf(control);
    if (!s || !s->owner.Owner().ShouldShowHint(s->owner)) return L"";
    return s->hint.c_str();
}

namespace {

// The system's capitals (the C library's towupper knows only ASCII), and
// the one small letter of Latin-1 that the system's tables keep small, the
// micro sign, as the capital Greek mu that Unicode gives it.
void ToCapitals(std::wstring& text) {
    if (text.empty()) return;
    CharUpperBuffW(text.data(), static_cast<DWORD>(text.size()));
    std::replace(text.begin(), text.end(), L'\u00B5', L'\u039C');
}

}  // namespace

bool EnforceFieldRules(HWND edit) {
    ChildState* s = StateOf(edit);
    if (!s || s->fixing) return false;
    const std::wstring text = WindowText(edit);
    std::wstring fixed = text;
    if (s->upper) ToCapitals(fixed);
    if (s->maxLength > 0) {
        // The control counts UTF-16 units and lets a pair be split by the
        // limit or typed one half at a time.
        const std::u16string whole = WholeCharacters(std::u16string(fixed.begin(), fixed.end()),
                                                     static_cast<std::size_t>(s->maxLength));
        fixed.assign(whole.begin(), whole.end());
    }
    if (fixed == text) return false;
    s->fixing = true;
    SetWindowTextW(edit, fixed.c_str());
    SendMessageW(edit, EM_SETSEL, fixed.size(), fixed.size());
    s->fixing = false;
    return true;
}

TControl* ControlOf(HWND hwnd) {
    ChildState* s = StateOf(hwnd);
    return s ? &s->owner : nullptr;
}

FocusTracking& Focus() {
    static FocusTracking tracking;
    return tracking;
}

std::unique_ptr<Edit> MakeEdit(TEdit& owner, FormWindow& form) { return std::make_unique<Win32Edit>(owner, form); }
std::unique_ptr<Control> MakeButton(TButton& owner, FormWindow& form) {
    return std::make_unique<Win32Button>(owner, form);
}
std::unique_ptr<Control> MakeStaticText(TStaticText& owner, FormWindow& form) {
    return std::make_unique<Win32StaticText>(owner, form);
}

ChildWindow& ChildWindowOf(const TControl& control) { return dynamic_cast<ChildWindow&>(control.Native()); }

}  // namespace gui::native::win32
