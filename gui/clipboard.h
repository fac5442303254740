// The system clipboard's plain text, read and written. An edit field's
// CopyToClipboard (gui/controls.h) writes its selection the same way.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace gui {

// What reading the clipboard found.
enum class TClipboardState {
    Text,      // Text holds its text
    NoText,    // it is empty or holds no text
    Busy,      // another program held it open for longer than a moment
    NoAnswer,  // the program that owns it did not hand its text over in time
};

// The clipboard's plain text as read. Text is UTF-8 (on X11 the bytes the
// owner gave, valid UTF-8 or not), up to its first NUL character. A text
// of more than the reader's limit bytes, counted to its very end (past any
// NUL), is cut to its first limit + 1 bytes (the cut may fall inside a
// character, NULs are kept), so that its size tells the caller it is too
// long, at a cost that does not grow with the text.
struct TClipboardText {
    TClipboardState State = TClipboardState::NoText;
    std::string Text;
    // A NUL character ended Text before the clipboard's text ended:
    // writing Text back would drop what came after it.
    bool CutAtNul = false;
    // SetClipboardText(Text) would not give back the clipboard's text
    // unchanged (characters this system's clipboard cannot be given back
    // as they came).
    bool Inexact = false;
    // The NUL characters that ended the clipboard's text after Text when
    // nothing but NULs followed (X11 and Wayland; a Windows text ends at
    // its first NUL): a text written back takes them after it again.
    std::size_t NulTail = 0;
    // The plain-text formats the clipboard's owner offered its text in,
    // by the names this system gives them (X11: its targets among
    // UTF8_STRING, STRING, TEXT, COMPOUND_TEXT, text/plain and
    // text/plain;charset=utf-8); empty where the system has one plain
    // text, or the owner did not say.
    std::vector<std::string> Formats = {};

    // Whether writing Text back, mended or not, loses nothing of the
    // clipboard's text beyond the bytes the caller changes.
    bool WritesBackWhole() const { return State == TClipboardState::Text && !CutAtNul && !Inexact; }
};

// Reads the clipboard; each backend reads its own.
TClipboardText ReadClipboard(std::size_t limit);

// Puts text (UTF-8; on X11 any bytes, as ReadClipboard gives them) on the
// clipboard as plain text. False when it could not be had: another
// program held it open for longer than a moment, the program that owns
// the clipboard kept it, or the system refused the text. The clipboard's
// text is then left as it was (should the system refuse the new text once
// the clipboard is emptied, its old text is put back, without the other
// formats it came with).
// With formats (a read's Formats), the text is offered in those of them
// it can be given in exactly, each made from text when a program asks
// for it; without, in this system's usual plain-text formats.
bool SetClipboardText(const std::string& text, const std::vector<std::string>& formats = {});

}  // namespace gui
