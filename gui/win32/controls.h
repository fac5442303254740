// Factories of the Win32 control wrappers, used by the Win32 form.
#pragma once

#include <memory>

#include "gui/native.h"
#include "gui/win32/backend.h"

namespace gui::native::win32 {

std::unique_ptr<Edit> MakeEdit(TEdit& owner, FormWindow& form);
std::unique_ptr<Control> MakeButton(TButton& owner, FormWindow& form);
std::unique_ptr<Control> MakeStaticText(TStaticText& owner, FormWindow& form);

// A control wrapper whose child window is made when first needed.
class Realizable {
public:
    // Makes the window if it is not there yet; returns it.
    virtual HWND Realize() = 0;

protected:
    ~Realizable() = default;
};

// The child window of a control, made now if need be.
HWND HandleOf(const TControl& control);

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
