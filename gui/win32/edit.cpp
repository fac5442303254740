// The Win32 field behind TEdit: an EDIT control whose case and length
// rules hold for typed and pasted text alike. The settings are TEdit's;
// the control takes them from there.
// control.h first: it brings windows.h in, which imm.h needs.
#include "gui/win32/control.h"

#include <imm.h>

#include <algorithm>

#include "gui/controls.h"
#include "gui/field_text.h"

namespace gui::native::win32 {
namespace {

// The system's capitals (the C library's towupper knows only ASCII), and
// the one small letter of Latin-1 that the system's tables keep small, the
// micro sign, as the capital Greek mu that Unicode gives it.
void Capitals(std::u16string& text) {
    static_assert(sizeof(wchar_t) == sizeof(char16_t), "UTF-16 wchar_t");
    if (text.empty()) return;
    CharUpperBuffW(reinterpret_cast<wchar_t*>(text.data()), static_cast<DWORD>(text.size()));
    std::replace(text.begin(), text.end(), u'\u00B5', u'\u039C');
}

constexpr ChildWindow::Kind kEdit{L"EDIT", WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, false};

class Win32Edit final : public ChildControl<Edit> {
public:
    Win32Edit(TEdit& owner, FormWindow& form) : ChildControl(owner, form, kEdit), field_(owner) {}

    // The one place of the field's settings: before the window is made as
    // its styles; once it is made (Configure), on every change and when the
    // focus comes (OnFocusIn), what the window does not have yet.
    void ApplySettings() override {
        const bool upper = field_.CharCase() == TCharCase::UpperCase;
        if (!Made()) {
            SetStyle(ES_UPPERCASE, upper);
            SetStyle(ES_READONLY, field_.ReadOnly());
            return;
        }
        const HWND hwnd = Window();
        const LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_STYLE);
        const LONG_PTR wanted = upper ? style | ES_UPPERCASE : style & ~ES_UPPERCASE;
        if (wanted != style) SetWindowLongPtrW(hwnd, GWL_STYLE, wanted);
        if (((style & ES_READONLY) != 0) != field_.ReadOnly()) {
            SendMessageW(hwnd, EM_SETREADONLY, field_.ReadOnly(), 0);
        }
        const int limit = std::max(field_.MaxLength(), 0);
        if (limit != limit_) SendMessageW(hwnd, EM_SETLIMITTEXT, static_cast<WPARAM>(limit), 0);
        limit_ = limit;
        if (field_.ImeDisabled() != imeOff_) {
            ImmAssociateContextEx(hwnd, nullptr, field_.ImeDisabled() ? 0 : IACE_DEFAULT);
            imeOff_ = field_.ImeDisabled();
        }
    }
    void SelectAll() override {
        if (const HWND hwnd = CreateIfNeeded()) SendMessageW(hwnd, EM_SETSEL, 0, -1);
    }
    std::string SelText() const override;
    // As WM_COPY would, but told when the clipboard could not be had.
    bool CopyToClipboard() override {
        const HWND hwnd = CreateIfNeeded();
        if (!hwnd) return false;
        const std::string selected = SelText();
        return selected.empty() || WriteClipboardText(hwnd, Widen(selected));
    }
    void TypeChar(TChar ch) override { SendCharPastRules(ch); }

    void OnCommand(WORD code) override {
        // When the rules rewrite the text, the rewrite's own EN_CHANGE
        // reports the change, so that one edit is reported once.
        if (code == EN_CHANGE && !EnforceFieldRules()) InputChange(field_);
    }
    // A read-only field stays white, as an editable one is.
    HBRUSH OnColor(HDC dc) override {
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        return GetSysColorBrush(COLOR_WINDOW);
    }

private:
    void Configure() override { ApplySettings(); }
    // The input method may come back with the focus.
    void OnFocusIn() override {
        if (field_.ImeDisabled()) imeOff_ = false;
        ApplySettings();
    }
    bool EnforceFieldRules();

    TEdit& field_;
    bool fixing_ = false;  // the text is being rewritten by EnforceFieldRules
    // What the window was last given: its limit (0: the control's own)
    // and whether its input method context was taken away.
    int limit_ = 0;
    bool imeOff_ = false;
};

std::string Win32Edit::SelText() const {
    const HWND hwnd = Window();
    if (!hwnd) return {};
    DWORD from = 0;
    DWORD to = 0;
    SendMessageW(hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    const std::wstring text = WindowText(hwnd);
    from = std::min<DWORD>(from, static_cast<DWORD>(text.size()));
    to = std::clamp<DWORD>(to, from, static_cast<DWORD>(text.size()));
    return Narrow(std::wstring_view(text).substr(from, to - from));
}

// ES_UPPERCASE turns typed letters into capitals, EM_SETLIMITTEXT stops
// typing at the limit; neither touches pasted text, and the control counts
// UTF-16 units, so it lets a pair be split by the limit or typed one half
// at a time. This holds the rules for any text: true when the text had to
// be rewritten.
bool Win32Edit::EnforceFieldRules() {
    if (fixing_) return false;
    const HWND hwnd = Window();
    const std::wstring text = WindowText(hwnd);
    const std::u16string rewritten = FieldText(std::u16string(text.begin(), text.end()),
                                               field_.CharCase() == TCharCase::UpperCase, field_.MaxLength(),
                                               Capitals);
    const std::wstring fixed(rewritten.begin(), rewritten.end());
    if (fixed == text) return false;
    fixing_ = true;
    SetWindowTextW(hwnd, fixed.c_str());
    SendMessageW(hwnd, EM_SETSEL, fixed.size(), fixed.size());
    fixing_ = false;
    return true;
}

}  // namespace

std::unique_ptr<Edit> MakeEdit(TEdit& owner, FormWindow& form) { return std::make_unique<Win32Edit>(owner, form); }

}  // namespace gui::native::win32
