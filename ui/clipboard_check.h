// Ctrl+Shift+V: the check of the message on the clipboard. A message the
// byte fields can hold fills them and runs GO; a box tells of a wrong
// checksum, of a begun message and of everything else, and for a wrong
// checksum asks whether to put the mended text back.
#pragma once

class TForm1;

namespace korvane {

void CheckClipboard(TForm1& form);

}  // namespace korvane
