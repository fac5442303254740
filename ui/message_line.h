// What one System Exclusive message is, in the window's language: a line
// for the check's box, and the lines said of the one message.
#pragma once

#include <span>
#include <string>

#include "core/read_message.h"

namespace korvane {

// The model ID as written: 42, or 00 48 for a longer one.
std::string ModelText(const ReadMessage& m);

// One message in one line: a data set as the GS map names it with its
// checksum's verdict, any other kind by its name and what it carries.
std::string MessageLine(const ReadMessage& m);

// The checksum sentence of one message: right, wrong with the right one,
// the one the program adds, missing with the one to add, the two readings
// of a final byte that may be either, or none that can be checked; "" for
// a kind without a checksum.
std::string ChecksumSentence(const ReadMessage& m);

// What was left out of the bytes the text holds: a length after F0
// ("F0 のあとの 0A (長さ) を読み飛ばしました。"); "" for none.
std::string LengthSentence(const ReadMessage& m);

// The warnings of a message beside its checksum, a line each ("・…").
std::string MessageWarnings(const ReadMessage& m);

// What a message that is no plain data set is, in a few lines.
std::string MessageKindText(const ReadMessage& m);

}  // namespace korvane
