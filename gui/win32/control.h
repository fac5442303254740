// The child window behind every Win32 control: made when first needed,
// hooked so that keys and focus pass the form library's rules first, and
// answering the notifications its form passes on. One file per control
// (edit.cpp, button.cpp, label.cpp) adds what that control does itself.
#pragma once

#include <memory>
#include <string>

#include "gui/native.h"
#include "gui/win32/backend.h"

namespace gui::native::win32 {

// The native window is made when it is first needed (the form shows, or
// someone asks for it), with what was set before given to CreateWindowExW:
// under Wine every later change is a server round trip or more, and a form
// sets a dozen things on each of its controls.
class ChildWindow {
public:
    struct Kind {
        const wchar_t* windowClass;
        DWORD style;
        DWORD exStyle;
        bool bold;
    };
    ChildWindow(TControl& owner, FormWindow& form, const Kind& kind);
    ChildWindow(const ChildWindow&) = delete;
    ChildWindow& operator=(const ChildWindow&) = delete;
    virtual ~ChildWindow();

    TControl& Owner() const { return owner_; }
    FormWindow& Form() const { return form_; }
    // The window, null until it is made.
    HWND Window() const { return hwnd_; }
    const std::wstring& HintText() const { return hint_; }

    // Makes the window if it is not there yet and returns it; null when the
    // system refused to make it (reported by LogLastError).
    HWND CreateIfNeeded();
    // Takes the form's font anew (its fonts were made for another dpi).
    void ApplyFont();

    // Notifications the form passes on to the control they name.
    // WM_COMMAND from this control, with its notification code.
    virtual void OnCommand(WORD code);
    // WM_CTLCOLOR*: sets the colours in dc and returns the brush of the
    // background; null leaves both to the system.
    virtual HBRUSH OnColor(HDC dc);
    // WM_NOTIFY sent by this control or about it (its tooltip's).
    virtual LRESULT OnNotify(NMHDR& notice);

protected:
    // What the window gets once made, beyond its creation arguments.
    virtual void Configure() {}
    // The control has just received or lost the keyboard focus.
    virtual void OnFocusIn() {}
    virtual void OnFocusOut() {}
    // A style bit, before the window is made.
    void SetStyle(DWORD bit, bool on) { style_ = on ? style_ | bit : style_ & ~bit; }
    bool Made() const { return hwnd_ != nullptr; }

    // The Control interface, for ChildControl.
    void Place(const TRect& r);
    std::string CurrentText() const;
    void PutText(const std::string& text);
    void Enable(bool enabled);
    void Show(bool visible);
    void PutHint(const std::string& hint) { hint_ = Widen(hint); }
    void TakeFocus();
    bool HasFocus() const { return hwnd_ && GetFocus() == hwnd_; }

    // Sends ch to the control as a typed character that the key rules do
    // not see a second time.
    void SendCharPastRules(TChar ch);

private:
    static LRESULT CALLBACK HookProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);
    LRESULT CallOriginalProc(UINT msg, WPARAM wp, LPARAM lp) const;
    bool OnKeyDown(WPARAM vk);
    bool OnChar(WPARAM ch);
    void ReportFocusIn();
    LRESULT OnClick(UINT msg, WPARAM wp, LPARAM lp);
    void Unhook();

    TControl& owner_;
    FormWindow& form_;
    Kind kind_;
    DWORD style_;
    HWND hwnd_ = nullptr;
    WNDPROC originalProc_ = nullptr;
    TRect bounds_{};
    std::wstring text_;
    std::wstring hint_;
    bool swallowChar_ = false;  // the key's WM_CHAR is already handled
    bool pastRules_ = false;    // SendCharPastRules: the character goes to the control
};

// The native Control interface of a child window; Base is Control or Edit.
template <class Base>
class ChildControl : public Base, public ChildWindow {
public:
    using ChildWindow::ChildWindow;

    void SetBounds(const TRect& r) override { Place(r); }
    std::string Text() const override { return CurrentText(); }
    void SetText(const std::string& text) override { PutText(text); }
    void SetEnabled(bool enabled) override { Enable(enabled); }
    void SetVisible(bool visible) override { Show(visible); }
    void SetHint(const std::string& hint) override { PutHint(hint); }
    void SetFocus(TFocusReason) override { TakeFocus(); }
    bool Focused() const override { return HasFocus(); }
};

// The child window wrapper of a control, and of a window (null for none).
ChildWindow& ChildWindowOf(const TControl& control);
ChildWindow* ChildWindowOf(HWND hwnd);

// The child window of a control, made now if it is not there yet.
inline HWND CreateWindowIfNeeded(const TControl& control) { return ChildWindowOf(control).CreateIfNeeded(); }

std::unique_ptr<Edit> MakeEdit(TEdit& owner, FormWindow& form);
std::unique_ptr<Control> MakeButton(TButton& owner, FormWindow& form);
std::unique_ptr<Control> MakeStaticText(TStaticText& owner, FormWindow& form);

}  // namespace gui::native::win32
