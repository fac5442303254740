// The Win32 control wrapper: the child window behind every control (made
// when first needed, hooked so that keys and focus pass the form library's
// rules first, answering the notifications its form passes on) and
// ChildControl, the native Control interface over it. One file per control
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
    // What MSAA clients read as the name (empty: the system's choice) and
    // the description (accessible.cpp).
    const std::wstring& AccessibleName() const { return accessibleName_; }
    const std::wstring& AccessibleDescription() const { return accessibleDescription_; }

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
    // The system's control has just painted itself.
    virtual void OnPainted() {}
    // A style bit, before the window is made.
    void SetStyle(DWORD bit, bool on) { style_ = on ? style_ | bit : style_ & ~bit; }
    bool Made() const { return hwnd_ != nullptr; }

    // Sends ch to the control as a typed character that the key rules do
    // not see a second time.
    void SendCharPastRules(TChar ch);

    // What the window is made with, and what the wrapper keeps of its own.
    DWORD style_;
    HWND hwnd_ = nullptr;
    TRect bounds_{};
    std::wstring text_;
    std::wstring hint_;
    // Kept for MSAA clients, who are told of a change by an event.
    std::wstring accessibleName_;
    std::wstring accessibleDescription_;

private:
    static LRESULT CALLBACK HookProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);
    LRESULT CallOriginalProc(UINT msg, WPARAM wp, LPARAM lp) const;
    // The messages the hook answers itself; true: the key is used up.
    bool OnKeyMessage(UINT msg, WPARAM wp);
    bool OnKeyDown(WPARAM vk);
    bool OnChar(WPARAM ch);
    LRESULT OnSetFocus(UINT msg, WPARAM wp, LPARAM lp);
    LRESULT OnClick(UINT msg, WPARAM wp, LPARAM lp);
    LRESULT OnNcDestroy(UINT msg, WPARAM wp, LPARAM lp);

    TControl& owner_;
    FormWindow& form_;
    Kind kind_;
    WNDPROC originalProc_ = nullptr;
    bool swallowChar_ = false;  // the key's WM_CHAR is already handled
    WPARAM keyDown_ = 0;        // the last key pressed, whose WM_CHAR may follow
    bool pastRules_ = false;    // SendCharPastRules: the character goes to the control
};

// The control's wrapper: the native Control interface of a child window;
// Base is Control, Edit or Label (control.cpp makes the three).
template <class Base>
class ChildControl : public Base, public ChildWindow {
public:
    using ChildWindow::ChildWindow;

    void SetBounds(const TRect& r) override;
    std::string Text() const override;
    void SetText(const std::string& text) override;
    void SetEnabled(bool enabled) override;
    void SetVisible(bool visible) override;
    void SetHint(const std::string& hint) override { hint_ = Widen(hint); }
    void SetAccessibleName(const std::string& name) override;
    void SetAccessibleDescription(const std::string& description) override;
    // A minimized or inactive window gets the focus back when it is
    // activated; taking it now would activate the window.
    void SetFocus(TFocusReason reason) override;
    bool Focused() const override { return hwnd_ && GetFocus() == hwnd_; }
};
extern template class ChildControl<Control>;
extern template class ChildControl<Edit>;
extern template class ChildControl<Label>;
extern template class ChildControl<ListBox>;

// The child window wrapper of a control, and of a window (null for none).
ChildWindow& ChildWindowOf(const TControl& control);
ChildWindow* ChildWindowOf(HWND hwnd);

// The child window of a control, made now if it is not there yet.
inline HWND CreateWindowIfNeeded(const TControl& control) { return ChildWindowOf(control).CreateIfNeeded(); }

std::unique_ptr<Edit> MakeEdit(TEdit& owner, FormWindow& form);
std::unique_ptr<Control> MakeButton(TButton& owner, FormWindow& form);
std::unique_ptr<Label> MakeStaticText(TStaticText& owner, FormWindow& form);
std::unique_ptr<PopupMenu> MakePopupMenu(TPopupMenu& owner, FormWindow& form);
std::unique_ptr<ListBox> MakeListBox(TListBox& owner, FormWindow& form);

// Answers WM_GETOBJECT for the client area of a control's window with the
// system's accessible object amended by what the control says; false when
// the message is not for us or MSAA is not available (accessible.cpp).
bool AnswerGetObject(const ChildWindow& child, WPARAM wp, LPARAM lp, LRESULT& result);
// The same for a window of the system's own (a popup menu's), whose
// object gets only the name given.
bool AnswerGetObjectNamed(HWND hwnd, const std::wstring& name, WPARAM wp, LPARAM lp, LRESULT& result);

}  // namespace gui::native::win32
