// The one reading of a text for System Exclusive messages: every F0 … F7
// message wherever it stands (a line of code, a sequencer or MML line, a
// document, a setup block), what each one is, and every wrong or missing
// checksum the text holds, in one pass, linear in the text's length. The
// verdict (core/message_check.h), the box and the mend
// (core/message_mend.h) are all computed from this one result, whose
// types are core/read_message.h.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/read_message.h"

namespace korvane {

// Reads the whole text once. Bytes are tokens standing on their own: two
// hex digits, bare or marked (0x, $, #, \x, &H before, h/H after), runs
// of an even number of bare digits written together; decimal 0-255 in a
// message that starts with 240, or with 65 in a list without F0 (commas
// between its numbers, one at least not of two digits), and unmarked
// numbers in one that starts with 0xF0. Between them: blanks, line breaks
// (LF, CR LF or CR), commas, brackets, quotes, casts to a byte type, and
// comments (/* */, //, "# ", ; and -- to the end of the line). A name may
// stand for one byte (#VL, (_CH), %(v), an identifier or an expression
// such as 0x10 | ch); anything else ends the reading of a message. Also
// read: the notations of dumps (F0 <length> <bytes>, midicsv rows, Python
// bytes literals), and markup's character references (&lt;) as the
// characters they stand for.
MessageReading ReadExclusiveText(std::string_view text);

// The shape of a text's reading (ReadingShape, core/read_message.h), as
// ReadExclusiveText keeps it in MessageReading::Shape.
ReadingShape ShapeExclusiveText(std::string_view text);

}  // namespace korvane
