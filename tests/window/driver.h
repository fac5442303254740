// What a window test needs of a backend: a fresh, shown main window and real
// input events for it. Each backend's test build provides MakeDriver().
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/form_unit.h"

namespace korvane::test {

enum class Key { Return, Enter, Tab, Escape, Space, Left, Right, Up, Down, Backspace, Delete, V, C, M, N, F1,
                 D1, D2, D3, D4, D5, D6, D7, D8, D9, F, F4, PageUp, PageDown,
                 // Alt alone; the keypad's 1 and 3 with NumLock on (Kp1, Kp3) and off
                 // (KpEnd, KpPageDown).
                 Alt, Kp1, Kp3, KpEnd, KpPageDown };

struct Mods {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

// A box that came up after the answered one, while the same action ran;
// the driver closed it with OK.
struct LaterBox {
    std::string caption;
    std::string text;  // line breaks as "\n"
};

// What a message box showed.
struct ModalBox {
    bool found = false;
    std::string caption;
    std::string text;  // line breaks as "\n"
    bool informationIcon = false;
    std::vector<std::string> buttons;  // their texts, left to right, accelerator marks (&) kept
    std::string copied;                // the clipboard after Ctrl+C in the box, when asked for
    std::vector<LaterBox> later;       // the boxes after it, in order
    // The whole box (its frame too) within the screen's work area.
    bool withinWorkArea = false;
    // Its text shows in a view that scrolls (the text is taller than fits).
    bool scrolls = false;
    // The text's last line shows, once the text is scrolled to its end.
    bool lastLineShown = false;
};

struct KeyPress {
    Key key;
    Mods mods;
};

// What a popup menu showed: its lines from the top, separators left out,
// accelerator marks (&) kept, an unavailable line marked by a leading "~ ".
struct MenuSeen {
    bool found = false;
    std::vector<std::string> lines;
};

// What a test does in a box: with copy, Ctrl+C first (the clipboard's text
// then lands in ModalBox::copied); then the keys, one after the other, to
// whatever has the focus in the box. No keys: its OK button is pressed.
struct BoxAnswer {
    bool copy = false;
    std::vector<KeyPress> keys;
};

// Files dropped while a box or a menu was open: whether one was open to
// drop on, and the boxes that came up after the drop.
struct DropWhileOpen {
    bool dropped = false;
    int boxesOpened = 0;
};

class WindowDriver {
public:
    virtual ~WindowDriver() = default;
    virtual TForm1& Form() = 0;
    // A key press and release sent to the control that has the focus.
    virtual void PressKey(Key key, Mods mods = {}) = 0;
    // Character keys for each character of text (UTF-8).
    virtual void TypeText(const std::string& text) = 0;
    // A left click in the middle of the control.
    virtual void Click(gui::TControl& control) = 0;
    // A left double-click in the middle of line row (from 0) of a list.
    virtual void DoubleClickRow(gui::TControl& list, int row) = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
    virtual std::string ClipboardText() = 0;
    // Runs action, which is expected to open a modal box; reads the box and
    // presses its OK button. found is false when no box came up in time.
    // Every box that comes up after it before action returns is read into
    // later and closed with OK.
    ModalBox CloseModalOpenedBy(const std::function<void()>& action) { return AnswerModalOpenedBy(action, {}); }
    // The same, answered as told. A box that the keys leave open is closed
    // after a while all the same (its result is then 0), so that the test
    // goes on and fails.
    virtual ModalBox AnswerModalOpenedBy(const std::function<void()>& action, const BoxAnswer& answer) = 0;
    // Runs action, which is expected to open a popup menu; reads the menu
    // and presses the keys in it, one after the other. A menu that the
    // keys leave open is closed after a while all the same, so that the
    // test goes on and fails. found is false when no menu came up in time.
    virtual MenuSeen AnswerMenuOpenedBy(const std::function<void()>& action, const std::vector<KeyPress>& keys) = 0;
    // Runs action, which is expected to show a form of the program's own
    // modally (TForm::ShowModal); once that form is active, respond runs
    // in its loop, with the form. A form that respond leaves open is closed
    // all the same. False when no such form came up in time.
    virtual bool AnswerFormOpenedBy(const std::function<void()>& action,
                                    const std::function<void(gui::TForm&)>& respond) = 0;
    // A right click in the middle of the control, as the platform delivers
    // one (to the window, for a disabled control).
    virtual void RightClick(gui::TControl& control) = 0;
    // The hint shown after the pointer rests on control ("" for none).
    virtual std::string HintShownFor(gui::TControl& control) = 0;
    // Whether the window is still open.
    virtual bool WindowOpen() = 0;
    // The clipboard as a file manager leaves it after copying files: the
    // list of files (X11 text/uri-list; Windows CF_HDROP) and their paths
    // as text beside it.
    virtual void SetClipboardFiles(const std::vector<std::string>& paths) = 0;
    // Files dropped on the middle of control, as a file manager's drag
    // ends: with their paths as text too (Qt's drag events through the
    // window; Windows WM_DROPFILES with a real HDROP).
    virtual void DropFiles(gui::TControl& control, const std::vector<std::string>& paths) = 0;
    // Text dropped there; false where the backend takes no dropped text.
    virtual bool DropText(gui::TControl& control, const std::string& text) = 0;
    // Runs action, which opens a box or a popup menu; once that is open,
    // the files are dropped on control (on Win32, on the window itself,
    // where the box may cover the control), then the box (OK) or the menu
    // is closed. A box that comes up after the drop is counted and closed
    // with neither Yes nor OK.
    virtual DropWhileOpen DropFilesWhileOpen(const std::function<void()>& action, gui::TControl& control,
                                             const std::vector<std::string>& paths) = 0;
};

// A paste as the user makes one: the clipboard is given text, then Ctrl+V.
inline void PasteText(WindowDriver& driver, const std::string& text) {
    driver.SetClipboardText(text);
    driver.PressKey(Key::V, {false, true, false});
}

// A new main window, shown, active, with the focus where the program puts it.
std::unique_ptr<WindowDriver> MakeDriver();

}  // namespace korvane::test
