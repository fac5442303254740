// Shared pieces of the Win32 backend: UTF-8 <-> UTF-16 at the API boundary
// (text.h), the report of a failed call, what a control needs of its form
// and how the focus is moving.
#pragma once

#include <string>

#include "gui/controls.h"
// windows.h, without its MessageBox macro; Widen, Narrow, WindowText.
#include "gui/win32/text.h"

#include <shellapi.h>

#include <vector>

namespace gui::native::win32 {

// Puts text on the clipboard, owned by owner; false when the clipboard
// could not be had for a moment or the system refused the text (clipboard.cpp).
bool WriteClipboardText(HWND owner, const std::wstring& text);

// The UTF-8 paths of the files of a drop (WM_DROPFILES, CF_HDROP), which
// stays the caller's to free (files.cpp).
std::vector<std::string> DroppedFiles(HDROP drop);
// WM_DROPFILES: the files dropped anywhere on form's window (its fields have
// no drop target of their own, so a drop over one is the window's too) go
// to the shared rules; the drop is freed (files.cpp).
void DropFilesOn(TForm& form, HDROP drop);

// Writes which call failed and the system's reason for it (GetLastError)
// to the debugger's output and to stderr (last_error.cpp).
void LogLastError(const char* call);

// Puts a top-level window in the topmost band, or takes it out, changing
// neither its place, its size nor the active window (form.cpp).
void SetTopmost(HWND hwnd, bool onTop);

// The forms' window class, named after the program, with proc; 0 when the
// system could not make it (form_class.cpp).
ATOM RegisterFormClass(WNDPROC proc);

// A form shown as a box of owner (modal.cpp): EnterModal makes it owned by
// owner, in front of it (topmost where owner is), owner taking no input;
// RunModalLoop dispatches messages while running holds; LeaveModal gives
// owner its input back before the box hides, so that the system activates
// owner rather than another program's window.
void EnterModal(HWND box, HWND owner);
void RunModalLoop(const bool& running);
void LeaveModal(HWND box, HWND owner);

// The two fonts of a form, normal and bold (font.cpp).
class FormFonts {
public:
    FormFonts() = default;
    FormFonts(const FormFonts&) = delete;
    FormFonts& operator=(const FormFonts&) = delete;
    ~FormFonts();
    // Takes the first of font's families that is installed.
    void Choose(const TFont& font);
    // Makes both fonts anew, of the chosen face, pixelHeight high (negative:
    // the em height, as LOGFONT counts it).
    void Make(int pixelHeight);
    HFONT Get(bool bold) const { return bold ? bold_ : normal_; }

private:
    void Delete();

    std::wstring face_;
    BYTE charset_ = DEFAULT_CHARSET;
    HFONT normal_ = nullptr;
    HFONT bold_ = nullptr;
};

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

// How the focus is moving, so that a control that receives it knows what
// to report. There is one GUI thread, so one state for all forms. The
// focus given back when the form is activated again is not reported at
// all; the focus a click gives is reported as a mouse focus, which leaves
// the field's text unselected.
struct FocusTracking {
    bool restoring = false;
    bool mouseDown = false;
};
FocusTracking& Focus();

// The window property naming the control that gets the focus back when
// the form is activated again.
inline constexpr wchar_t kSavedFocus[] = L"gui.SavedFocus";

// The top-level window of a form.
HWND WindowOf(const TForm& form);

// The form library's control behind a child window (null for none).
TControl* ControlOf(HWND hwnd);

}  // namespace gui::native::win32
