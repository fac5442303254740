// Factories of the Win32 control wrappers, used by the Win32 form.
#pragma once

#include <memory>

#include "gui/native.h"
#include "gui/win32/backend.h"

namespace gui::native::win32 {

std::unique_ptr<Edit> MakeEdit(TEdit& owner, FormWindow& form);
std::unique_ptr<Control> MakeButton(TButton& owner, FormWindow& form);
std::unique_ptr<Control> MakeStaticText(TStaticText& owner, FormWindow& form);

// What the form asks of a control wrapper, whose child window is made
// when first needed.
class ChildWindow {
public:
    // Makes the window if it is not there yet; returns it.
    virtual HWND Realize() = 0;
    // Takes the form's font anew (its fonts were made for another dpi).
    virtual void ApplyFont() = 0;

protected:
    ~ChildWindow() = default;
};

ChildWindow& ChildWindowOf(const TControl& control);

// The child window of a control, made now if need be.
inline HWND HandleOf(const TControl& control) { return ChildWindowOf(control).Realize(); }

// Puts a control of the form under the tooltip, its text asked for when
// shown (HintFor).
void AddHintTool(HWND tooltip, HWND form, HWND control);

// The hint of a control as its tooltip asks for it: its text while the
// form allows it, else empty (an empty tip is not shown).
const wchar_t* HintFor(HWND control);

// Keeps an edit's text within its limit and case where the native control
// does not (pasted text); true when the text had to be rewritten.
bool EnforceFieldRules(HWND edit);

}  // namespace gui::native::win32
