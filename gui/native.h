// The contract between the form library and a native backend, in both
// directions. Nothing here is part of what a program using the library sees.
//
// Shared code -> backend: wrappers of native windows (Control, Edit, Label,
// PopupMenu, Form, App). They decide none of the library's rules; what they
// do of their own is what the native control needs to look and behave as
// the library's control (a field's caret keys, a read-only field's colour,
// a window that keeps its focused control while inactive), noted where it
// is.
// Backend -> shared code: the Input* calls at the end, by which a backend
// reports what the user did, ClipboardTextRead, by which it hands over the
// clipboard's text as it read it, and the two questions it asks: HintMayShow
// and BoxCopyText. The focus rules, keys, clicks, hints and which boxes
// Escape closes are decided there. Beyond these a backend reads its
// owner's settings (a field's limit, a control's name and place, the
// program's name and box buttons) and, when the screen's resolution
// changes, has the form lay its controls out anew (TForm::Rescale).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/clipboard.h"
#include "gui/files.h"
#include "gui/types.h"

namespace gui {
class TApplication;
class TButton;
class TControl;
class TEdit;
class TForm;
class TListBox;
class TPopupMenu;
class TStaticText;
struct TProgram;

// One key press as a backend reports it: the key with the modifiers held,
// and the character it types (0 for none). A backend that reports a key and
// its character apart reports the character with no key.
struct TKeyEvent {
    TKey Key;
    TChar Char = 0;
};
}  // namespace gui

namespace gui::native {

class Control {
public:
    virtual ~Control() = default;
    // Pixels on this screen, within the form's client area.
    virtual void SetBounds(const TRect& pixels) = 0;
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetHint(const std::string& hint) = 0;
    // What assistive technology reads as the name (empty: the platform's
    // default) and as the description.
    virtual void SetAccessibleName(const std::string& name) = 0;
    virtual void SetAccessibleDescription(const std::string& description) = 0;
    virtual void SetFocus(TFocusReason reason) = 0;
    virtual bool Focused() const = 0;
};

class Edit : public Control {
public:
    // The owner's max length, case, read-only or input method setting has
    // changed: the field takes them anew from its TEdit, their one owner.
    virtual void ApplySettings() = 0;
    virtual void SelectAll() = 0;
    virtual std::string SelText() const = 0;
    // False when the clipboard could not be written.
    virtual bool CopyToClipboard() = 0;
    // Types ch at the caret, as if the user had typed it.
    virtual void TypeChar(TChar ch) = 0;
};

class Label : public Control {
public:
    // Assistive technology learns that the label labels these controls.
    virtual void SetLabelFor(const std::vector<Control*>& controls) = 0;
};

class ListBox : public Control {
public:
    // The lines anew, selected the one at index (-1: none).
    virtual void SetItems(const std::vector<std::string>& items, int index) = 0;
    // Selects the line at index (-1: none) and scrolls it into view.
    virtual void SetItemIndex(int index) = 0;
};

// One line of a popup menu as the shared code has made it: its caption
// with its accelerator mark (&, && for an ampersand), whether it can be
// chosen, and whether a separator follows it.
struct MenuLine {
    std::string Caption;
    bool Enabled = true;
    bool SeparatorAfter = false;
    bool Checked = false;
};

class PopupMenu {
public:
    virtual ~PopupMenu() = default;
    // What assistive technology calls the menu, which has no title bar.
    virtual void SetAccessibleName(const std::string& name) = 0;
    // Shows the lines as the platform's own popup menu, its top left corner
    // at the bottom left of the control, and waits until it closes: by a
    // line chosen (its accelerator, the arrow keys and Enter, a click), by
    // Escape or by a click elsewhere. Returns the index of the chosen line,
    // or -1. The keyboard focus stays with the form's control; the menu
    // takes the keys only while it is open.
    virtual int Popup(const std::vector<MenuLine>& lines, const TControl& at) = 0;
};

class Form {
public:
    virtual ~Form() = default;
    virtual std::unique_ptr<Edit> CreateEdit(TEdit& owner) = 0;
    virtual std::unique_ptr<Control> CreateButton(TButton& owner) = 0;
    virtual std::unique_ptr<Label> CreateStaticText(TStaticText& owner) = 0;
    virtual std::unique_ptr<PopupMenu> CreatePopupMenu(TPopupMenu& owner) = 0;
    virtual std::unique_ptr<ListBox> CreateListBox(TListBox& owner) = 0;

    virtual void SetCaption(const std::string& caption) = 0;
    virtual void SetClientSize(int width, int height) = 0;  // pixels
    virtual void SetFont(const TFont& font) = 0;
    // The font's em height in this screen's pixels (12 at 96 dpi).
    virtual double FontPixelHeight() const = 0;
    virtual void SetIcon(const TIcon& icon) = 0;
    virtual void SetStayOnTop(bool onTop) = 0;
    // Size of the whole desktop, all monitors, counted from the origin.
    virtual TRect DesktopRect() const = 0;
    // Outer size of the window, frame included, as far as it is known.
    virtual TRect FrameRect() const = 0;
    virtual void MoveFrameTo(int left, int top) = 0;
    // Shows the window with all its controls. False, with nothing shown,
    // when the system could not make one of them.
    virtual bool Show() = 0;
    virtual void Close() = 0;
    virtual bool Visible() const = 0;
    // Has assistive technology speak text, then after a pause detail, now
    // and wherever the focus is, without taking it. A backend whose
    // platform has no such notice leaves it undone (an announcement still
    // rides on the focus, TForm::Announce).
    virtual void Say(const std::string& /*text*/, const std::string& /*detail*/) {}
    // Shows the window with all its controls as a box of owner: in front
    // of it (above it when it stays on top), owner taking no input. False,
    // with nothing shown, when the system could not make one of them.
    virtual bool ShowModal(Form& owner) = 0;
    // Dispatches events until the box is closed (Close, or the window's
    // close button, which closes it too rather than ending the program),
    // then gives owner its input back and activates it again.
    virtual void RunModal(Form& owner) = 0;
};

class App {
public:
    virtual ~App() = default;
    virtual void SetTitle(const std::string& title) = 0;
    // Runs until the main form has closed.
    virtual void Run() = 0;
    // A modal box in front of owner (null: the active window), which takes
    // the user's input again once the box is closed. Returns the id of the
    // button that closed it (idOK, idYes, idNo). Ctrl+C in the box puts
    // BoxCopyText of what it shows on the clipboard. Escape and the
    // window's close button close it only when escapeCloses is true, with
    // the id of its one button. The box keeps within its screen's work
    // area: a text taller than fits there scrolls.
    virtual int MessageBox(TForm* owner, const std::string& text, const std::string& caption, unsigned flags,
                           bool escapeCloses) = 0;
};

// The bits of a message box's flags that choose its buttons (mbOK, mbYesNo).
inline constexpr unsigned kBoxButtonBits = 0x000F;

// Backend entry points. Each backend also defines gui::ReadClipboard and
// gui::SetClipboardText (gui/clipboard.h), in its clipboard.cpp.
std::unique_ptr<App> CreateApp(const TProgram& program);
std::unique_ptr<Form> CreateForm(TForm& owner);

// What a backend reports to the shared rules.

// The clipboard's text as a backend read it (at most limit + 1 bytes, or
// all of it), made what ReadClipboard gives: cut at its first NUL and at
// limit + 1 bytes. exact: writing the text read back gives the clipboard's
// text unchanged (gui/clipboard.cpp).
TClipboardText ClipboardTextRead(std::string text, std::size_t limit, bool exact);

// The user pressed a key while control had the focus. Returns true when the
// rules used the key up (a focus move, a button press, a swallowed key): the
// native control must then not see it, nor the character it would type.
bool InputKey(TControl& control, const TKeyEvent& key);
// control has received the focus, not because the window came back to the
// front. A backend reports every focus arrival it sees; one that the form
// library itself makes (TForm::FocusControlBy) is reported once, by the
// library, whatever the backend reports while it happens.
void InputFocus(TControl& control, TFocusReason reason);
// The text of a field has changed, typed, pasted or set by the program.
void InputChange(TEdit& edit);
// The user selected line index of list (-1: none).
void InputSelect(TListBox& list, int index);
// The user double-clicked line index of list.
void InputDoubleClick(TListBox& list, int index);
// The user clicked button (with the mouse, or with the native control's
// own keys, such as Space).
void InputClick(TButton& button);
// The user right-clicked the form at (x, y), pixels of its client area,
// over a control, disabled or not, or beside one. A backend reports every
// right-click that no native control takes for its own menu (a field's);
// the form, not the control, sees it, since a disabled control gets no
// mouse input on any platform.
void InputContextClick(TForm& form, int x, int y);

// Files or text were dropped on form, on a control or beside one (a
// field never takes dropped text itself). Returns false when the form
// refuses it: a box or menu is open, or the form takes no drops.
bool InputDrop(TForm& form, const TDrop& drop);

// What a backend asks the shared rules, changing nothing.

// Whether form takes a drop now: a backend asks before it accepts a drag.
bool DropAllowed(const TForm& form);

// Whether the hint of control may show now: a backend asks before it lets
// its native tooltip show.
bool HintMayShow(const TControl& control);

// A text's width in a box's font, in pixels, as a backend measures it.
using TextWidth = std::function<int(const std::string&)>;
// A box's text (lines parted by CR LF) laid out in lines no wider than
// width, joined by lineBreak: a wider line breaks where Japanese allows,
// a list line ("・…") continues under its text (gui/box_lines.cpp). A
// backend shows its box's text so; what Ctrl+C copies is the text itself.
std::string BoxLines(const std::string& text, int width, const TextWidth& measure, const std::string& lineBreak);

// What Ctrl+C in a message box copies, from what the box shows: its
// caption, its text and its buttons in the order they stand, in the layout
// of Windows' own boxes (gui/box_copy_text.cpp), every line ended by
// lineBreak, the platform's own ("\r\n" on Windows; "\n" on X11, where
// Wine's clipboard turns CR LF into it too). A button's accelerator mark
// (&) is dropped, as the box draws it.
std::string BoxCopyText(const std::string& caption, const std::string& text,
                        const std::vector<std::string>& buttons, const std::string& lineBreak);

}  // namespace gui::native
