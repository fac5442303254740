// What the box of a checked clipboard message says, in the window's
// language, byte values in hex.
#pragma once

#include <string>

#include "core/message_check.h"

namespace korvane {

inline constexpr char kMessageCheckCaption[] = "メッセージの確認";

// Whether the check brings up a box at all: every verdict does but a
// fillable message with a right checksum and nothing begun beside it.
bool MessageCheckShowsBox(const MessageCheck& check);

// The box's text, lines joined by CR LF. When the text holds a wrong
// checksum it ends with the question whether to put the mended text on the
// clipboard.
std::string MessageCheckText(const MessageCheck& check);

// Whether the box warns (something is wrong) or only informs.
bool MessageCheckWarns(const MessageCheck& check);

// Whether the box is a Yes/No question: the text holds a wrong checksum,
// and Yes puts MendExclusiveText of it on the clipboard.
bool MessageCheckAsksToMend(const MessageCheck& check);

}  // namespace korvane
