// Shared pieces of the Win32 backend: UTF-8 <-> UTF-16 at the API boundary,
// the control behind a child window, and what a control needs of its form.
#pragma once

#include <windows.h>
// The form library has a MessageBox of its own; windows.h would rename it.
#undef MessageBox

#include <string>
#include <string_view>

#include "gui/controls.h"

namespace gui::native::win32 {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);
std::wstring WindowText(HWND hwnd);

// The form library's control behind a child window (null for none).
TControl* ControlOf(HWND hwnd);

// What the controls of one form share: the window, its fonts, its tooltip.
class FormWindow {
public:
    virtual HWND Handle() const = 0;
    virtual HFONT Font(bool bold) const = 0;
    // Null until the pointer first moves over the form: hints show only
    // under the pointer, so a start without the mouse makes no tooltip.
    virtual HWND Tooltip() const = 0;
    // A mouse move over the form or one of its controls; the first one
    // makes the tooltip, which then follows the pointer by itself.
    virtual void PointerMoved(const MSG& move) = 0;

protected:
    ~FormWindow() = default;
};

// How the focus is moving. One GUI thread, so one state: a move the form
// library makes itself reports through FocusControlBy, a restore after
// activation reports nothing, a click reports a mouse focus.
struct FocusTracking {
    bool ownMove = false;
    bool restoring = false;
    bool mouseDown = false;
};
FocusTracking& Focus();

// The window property naming the control that gets the focus back when
// the form is activated again.
inline constexpr wchar_t kSavedFocus[] = L"KorvaneFocus";

// The top-level window of a form.
HWND WindowOf(const TForm& form);

}  // namespace gui::native::win32
