// What the box of a checked clipboard message says, in the window's
// language, byte values in hex.
#pragma once

#include <string>

#include "core/message_check.h"

namespace korvane {

inline constexpr char kMessageCheckCaption[] = "メッセージの確認";
// Where a mend would make the text read as other messages: nothing is offered.
inline constexpr char kMendUnsafeText[] = "修正すると別のメッセージとして読めてしまうため、修正しません。";

// Whether the check brings up a box at all: every verdict does but one
// fillable data set, alone, with a right checksum (or a range's), nothing
// begun beside it and nothing the map or the reading warns of.
bool MessageCheckShowsBox(const MessageCheck& check);

// How many messages the box names one by one, a line each.
inline constexpr int kNamedMessages = 20;

// The box's text, lines joined by CR LF: the check's verdict, then what
// the message does by the GS address map (one message) or a line for each
// of the first kNamedMessages (several). When the text holds a wrong
// or missing checksum and offerMend, it ends with the question whether to
// put the mended text on the clipboard.
std::string MessageCheckText(const MessageCheck& check, bool offerMend = true);

// Whether the box warns (something is wrong) or only informs.
bool MessageCheckWarns(const MessageCheck& check);

// Whether the box is a Yes/No question: the text holds a wrong or missing
// checksum a mend may write, the mended text reads as the same messages
// (CheckMendReadsTheSame), and Yes puts MendExclusiveText of it on the
// clipboard. Where the mended text would read otherwise, the box ends by
// saying so instead.
bool MessageCheckAsksToMend(const MessageCheck& check);

}  // namespace korvane
