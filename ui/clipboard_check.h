// Ctrl+Shift+V: the check of the message on the clipboard. A message the
// byte fields can hold fills them and runs GO; a box tells of a wrong
// checksum, of a begun message and of everything else, and for a wrong
// checksum asks whether to put the mended text back. A file manager's copy
// of a file on the clipboard is checked as a file (ui/file_check.h).
#pragma once

#include <string>

class TForm1;

namespace korvane {

void CheckClipboard(TForm1& form);

// A text dropped on the window, checked as the clipboard's text is, but
// with nothing to write a mend back to.
void CheckDroppedText(TForm1& form, const std::string& text);

}  // namespace korvane
