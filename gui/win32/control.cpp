// The Win32 control wrapper (control.h): the child window's creation, the
// hook that gives keys and focus to the form library's rules first, and
// the Control interface over it.
#include "gui/win32/control.h"

#include "gui/forms.h"
#include "gui/win32/hints.h"

namespace gui::native::win32 {
namespace {

TNamedKey ToNamedKey(WPARAM vk) {
    switch (vk) {
        case VK_TAB: return TNamedKey::Tab;
        case VK_RETURN: return TNamedKey::Return;
        case VK_ESCAPE: return TNamedKey::Escape;
        case VK_SPACE: return TNamedKey::Space;
        case VK_BACK: return TNamedKey::Backspace;
        case VK_DELETE: return TNamedKey::Delete;
        case VK_INSERT: return TNamedKey::Insert;
        case VK_HOME: return TNamedKey::Home;
        case VK_END: return TNamedKey::End;
        case VK_PRIOR: return TNamedKey::PageUp;
        case VK_NEXT: return TNamedKey::PageDown;
        case VK_LEFT: return TNamedKey::Left;
        case VK_RIGHT: return TNamedKey::Right;
        case VK_UP: return TNamedKey::Up;
        case VK_DOWN: return TNamedKey::Down;
        default: break;
    }
    if (vk >= VK_F1 && vk <= VK_F12) return static_cast<TNamedKey>(static_cast<int>(TNamedKey::F1) + (vk - VK_F1));
    return TNamedKey::None;
}

// The virtual keys of letters and digits are their capitals and digits.
TKey ToKey(WPARAM vk, const TShiftState& shift) {
    const TNamedKey named = ToNamedKey(vk);
    const bool character = (vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9');
    return {named, named == TNamedKey::None && character ? static_cast<char>(vk) : '\0', shift};
}

TShiftState ModsNow() {
    return {GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0, GetKeyState(VK_MENU) < 0};
}

// Whether ch is the character of vk, a key handled on WM_KEYDOWN (Tab,
// Enter: CR, or LF with Ctrl; Escape). The same characters typed by other
// keys (Ctrl+M is CR, Ctrl+I Tab) go to the rules as characters.
bool CameWithKey(WPARAM ch, WPARAM vk) {
    switch (ch) {
        case L'\t': return vk == VK_TAB;
        case L'\r':
        case L'\n': return vk == VK_RETURN;
        case 0x1B: return vk == VK_ESCAPE;
        default: return false;
    }
}

}  // namespace

ChildWindow::ChildWindow(TControl& owner, FormWindow& form, const Kind& kind)
    : style_(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | kind.style), owner_(owner), form_(form), kind_(kind) {}

ChildWindow::~ChildWindow() {
    if (!IsWindow(hwnd_)) return;
    if (IsWindow(form_.Tooltip())) RemoveHintTool(form_.Tooltip(), form_.Handle(), hwnd_);
    DestroyWindow(hwnd_);
}

HWND ChildWindow::CreateIfNeeded() {
    if (hwnd_) return hwnd_;
    hwnd_ = CreateWindowExW(kind_.exStyle, kind_.windowClass, text_.c_str(), style_, bounds_.Left, bounds_.Top,
                            bounds_.Width, bounds_.Height, form_.Handle(), nullptr, GetModuleHandleW(nullptr),
                            nullptr);
    if (!hwnd_) {
        LogLastError("CreateWindowExW (control)");
        return nullptr;
    }
    // Not SetWindowSubclass: its chain looks the window's property up on
    // every message, which under Wine is a server round trip each, and
    // building the form sends hundreds of messages.
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    originalProc_ =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(HookProc)));
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(form_.Font(kind_.bold)), FALSE);
    Configure();
    if (const HWND tooltip = form_.Tooltip()) AddHintTool(tooltip, form_.Handle(), hwnd_);
    return hwnd_;
}

void ChildWindow::ApplyFont() {
    if (hwnd_) SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(form_.Font(kind_.bold)), TRUE);
}

void ChildWindow::OnCommand(WORD) {}
HBRUSH ChildWindow::OnColor(HDC) { return nullptr; }
LRESULT ChildWindow::OnNotify(NMHDR& notice) { return AnswerHintNotice(notice, *this); }

void ChildWindow::SendCharPastRules(TChar ch) {
    const HWND hwnd = CreateIfNeeded();
    if (!hwnd) return;
    pastRules_ = true;
    SendMessageW(hwnd, WM_CHAR, ch, 1);
    pastRules_ = false;
}

LRESULT ChildWindow::CallOriginalProc(UINT msg, WPARAM wp, LPARAM lp) const {
    return CallWindowProcW(originalProc_, hwnd_, msg, wp, lp);
}

// Returns true when the key is used up.
bool ChildWindow::OnKeyDown(WPARAM vk) {
    const TKey key = ToKey(vk, ModsNow());
    if (key.Named == TNamedKey::None && key.Char == 0) return false;
    // Set before the rules run: a box that they open dispatches the key's
    // character, already queued by TranslateMessage, while it shows.
    swallowChar_ = true;
    const bool used = InputKey(owner_, {key, 0});
    if (!used) swallowChar_ = false;
    return used;
}

// The character a key types follows its WM_KEYDOWN before the next key's:
// when the rules used the key up, its character goes with it. Tab, Enter
// and Escape are the rules' on WM_KEYDOWN; their characters, when the rules
// left the key, are the control's (the same characters typed by other keys,
// Ctrl+M a carriage return, go to the rules as characters).
bool ChildWindow::OnChar(WPARAM ch) {
    if (pastRules_) return false;
    if (swallowChar_) {
        swallowChar_ = false;
        return true;
    }
    if (CameWithKey(ch, keyDown_)) return false;
    return InputKey(owner_, {{}, static_cast<TChar>(ch)});
}

LRESULT ChildWindow::OnSetFocus(UINT msg, WPARAM wp, LPARAM lp) {
    const LRESULT r = CallOriginalProc(msg, wp, lp);
    OnFocusIn();
    const FocusTracking& f = Focus();
    if (!f.restoring) InputFocus(owner_, f.mouseDown ? TFocusReason::Mouse : TFocusReason::Other);
    return r;
}

LRESULT ChildWindow::OnClick(UINT msg, WPARAM wp, LPARAM lp) {
    // The control takes the focus itself while handling the click.
    Focus().mouseDown = true;
    const LRESULT r = CallOriginalProc(msg, wp, lp);
    Focus().mouseDown = false;
    return r;
}

// The last message: the control's own procedure cleans up.
LRESULT ChildWindow::OnNcDestroy(UINT msg, WPARAM wp, LPARAM lp) {
    const WNDPROC original = originalProc_;
    const HWND hwnd = hwnd_;
    SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(originalProc_));
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    return CallWindowProcW(original, hwnd, msg, wp, lp);
}

// Keys with Alt go to the rules too (Alt+Enter does nothing there rather
// than beep); those the rules leave, and the characters they type, are
// the system's (the window menu, Alt+F4).
bool ChildWindow::OnKeyMessage(UINT msg, WPARAM wp) {
    switch (msg) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            keyDown_ = wp;
            swallowChar_ = false;
            return OnKeyDown(wp);
        case WM_CHAR: return OnChar(wp);
        case WM_SYSCHAR: return wp == L'\r' && OnChar(wp);
        default: return false;
    }
}

LRESULT ChildWindow::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_GETDLGCODE: return DLGC_WANTALLKEYS | CallOriginalProc(msg, wp, lp);
        case WM_KEYDOWN:
        case WM_CHAR:
        case WM_SYSKEYDOWN:
        case WM_SYSCHAR:
            if (OnKeyMessage(msg, wp)) return 0;
            break;
        case WM_SETFOCUS: return OnSetFocus(msg, wp, lp);
        case WM_KILLFOCUS: OnFocusOut(); break;
        case WM_MOUSEMOVE: form_.PointerMoved({hwnd_, msg, wp, lp, static_cast<DWORD>(GetMessageTime()), {}}); break;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: return OnClick(msg, wp, lp);
        case WM_GETOBJECT: {
            LRESULT answer = 0;
            if (AnswerGetObject(*this, wp, lp, answer)) return answer;
            break;
        }
        case WM_PAINT: {
            const LRESULT painted = CallOriginalProc(msg, wp, lp);
            OnPainted();
            return painted;
        }
        case WM_NCDESTROY: return OnNcDestroy(msg, wp, lp);
        default: break;
    }
    return CallOriginalProc(msg, wp, lp);
}

// Hooked in place of the control's window procedure, with its wrapper in
// GWLP_USERDATA.
LRESULT CALLBACK ChildWindow::HookProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    ChildWindow* self = ChildWindowOf(hwnd);
    if (!self) return DefWindowProcW(hwnd, msg, wp, lp);  // not reached: hooked after creation
    return self->HandleMessage(msg, wp, lp);
}

ChildWindow& ChildWindowOf(const TControl& control) { return dynamic_cast<ChildWindow&>(control.Native()); }

ChildWindow* ChildWindowOf(HWND hwnd) {
    return hwnd ? reinterpret_cast<ChildWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA)) : nullptr;
}

TControl* ControlOf(HWND hwnd) {
    ChildWindow* child = ChildWindowOf(hwnd);
    return child ? &child->Owner() : nullptr;
}

FocusTracking& Focus() {
    static FocusTracking tracking;
    return tracking;
}

template <class Base>
void ChildControl<Base>::SetBounds(const TRect& r) {
    if (!hwnd_) {
        bounds_ = r;
        return;
    }
    SetWindowPos(hwnd_, nullptr, r.Left, r.Top, r.Width, r.Height, SWP_NOZORDER | SWP_NOACTIVATE);
}

template <class Base>
std::string ChildControl<Base>::Text() const {
    return Narrow(hwnd_ ? WindowText(hwnd_) : text_);
}

template <class Base>
void ChildControl<Base>::SetText(const std::string& text) {
    if (!hwnd_) {
        text_ = Widen(text);
        return;
    }
    SetWindowTextW(hwnd_, Widen(text).c_str());
}

template <class Base>
void ChildControl<Base>::SetEnabled(bool enabled) {
    if (!hwnd_) return SetStyle(WS_DISABLED, !enabled);
    EnableWindow(hwnd_, enabled);
}

template <class Base>
void ChildControl<Base>::SetVisible(bool visible) {
    if (!hwnd_) return SetStyle(WS_VISIBLE, visible);
    ShowWindow(hwnd_, visible ? SW_SHOWNA : SW_HIDE);
}

template <class Base>
void ChildControl<Base>::SetAccessibleName(const std::string& name) {
    accessibleName_ = Widen(name);
    if (hwnd_) NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, hwnd_, OBJID_CLIENT, CHILDID_SELF);
}

template <class Base>
void ChildControl<Base>::SetAccessibleDescription(const std::string& description) {
    accessibleDescription_ = Widen(description);
    if (hwnd_) NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, hwnd_, OBJID_CLIENT, CHILDID_SELF);
}

template <class Base>
void ChildControl<Base>::SetFocus(TFocusReason) {
    const HWND hwnd = CreateIfNeeded();
    if (!hwnd) return;
    const HWND top = GetAncestor(hwnd, GA_ROOT);
    if (IsIconic(top) || GetActiveWindow() != top) {
        SetPropW(top, kSavedFocus, hwnd);
        return;
    }
    ::SetFocus(hwnd);
}

template class ChildControl<Control>;
template class ChildControl<Edit>;
template class ChildControl<Label>;
template class ChildControl<ListBox>;

}  // namespace gui::native::win32
