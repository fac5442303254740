// What must hold of the main window after any input at all.
#pragma once

#include <array>
#include <string>

#include "core/checksum.h"
#include "tests/window/driver.h"

namespace korvane::test {

// The seven byte fields, Edit1 to Edit7, and the texts they hold.
std::array<gui::TEdit*, 7> ByteEdits(TForm1& form);
ByteFields ByteTexts(TForm1& form);

// Each check returns "" when it holds, else "<invariant>: <detail>".

// Byte fields, checksum field, Copy, focus, the hidden field, other windows.
std::string CheckWindowState(WindowDriver& driver);

// A GS data-set message as Copy writes it: F0 41 10 42 12, three address
// bytes, one to four data bytes, the checksum, F7; two capital hex digits
// per byte, single spaces, and a checksum that fits its own bytes.
std::string CheckMessageText(const std::string& text);

// The length of UTF-8 text in UTF-16 units, the unit both backends' edit
// controls count their limit in (a character outside the BMP counts two);
// -1 when the text is not well-formed UTF-8.
int Utf16Length(const std::string& utf8);

// Whether the text holds a small letter that has a capital: ASCII, Latin-1,
// Greek, Cyrillic and full-width Latin (the letters the random input uses).
bool HasSmallLetter(const std::string& utf8);

}  // namespace korvane::test
