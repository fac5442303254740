// What the box of a checked clipboard message says, in the window's
// language, byte values in hex.
#pragma once

#include <span>
#include <string>

#include "core/message_check.h"
#include "core/message_find.h"

namespace korvane {

inline constexpr char kMessageCheckCaption[] = "メッセージの確認";

// Whether the check brings up a box at all: every verdict does but a
// fillable message with a right checksum and nothing begun beside it.
bool MessageCheckShowsBox(const MessageCheck& check);

// How many messages the box names one by one, a line each.
inline constexpr int kNamedMessages = 20;

// The box's text, lines joined by CR LF: the check's verdict, then what
// the message does by the GS address map (one message) or a line for each
// of the first kNamedMessages (several). messages are what the check found
// in the same text (FindExclusiveMessages). When the text holds a wrong
// checksum it ends with the question whether to put the mended text on the
// clipboard.
std::string MessageCheckText(const MessageCheck& check, std::span<const FoundMessage> messages);

// Whether the box warns (something is wrong) or only informs.
bool MessageCheckWarns(const MessageCheck& check);

// Whether the box is a Yes/No question: the text holds a wrong checksum,
// and Yes puts MendExclusiveText of it on the clipboard.
bool MessageCheckAsksToMend(const MessageCheck& check);

}  // namespace korvane
