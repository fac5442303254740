// The check of a file the user hands the window: dropped on it, or copied
// in a file manager and found on the clipboard by Ctrl+Shift+V. A MIDI
// file (SMF, RMID), a .syx file or a text file gets a box of what it
// holds, and Yes to a wrong checksum saves a mended copy under a name the
// user chooses; the file itself is only read. Nothing goes into the fields.
#pragma once

#include <string>
#include <vector>

#include "gui/files.h"

class TForm1;

namespace korvane {

// One file is checked; several get a box that says to hand over one.
void CheckFiles(TForm1& form, const std::vector<std::string>& paths);

// A drop: its files, or its text as Ctrl+Shift+V checks the clipboard's.
void CheckDrop(TForm1& form, const gui::TDrop& drop);

}  // namespace korvane
