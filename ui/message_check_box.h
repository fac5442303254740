// What the box of a checked clipboard message says, in the window's
// language, byte values in hex.
#pragma once

#include <string>

#include "core/message_check.h"

namespace korvane {

inline constexpr char kMessageCheckCaption[] = "メッセージの確認";

// The box's text, lines joined by CR LF. Not asked for a fillable message
// with a right checksum: that one shows no box.
std::string MessageCheckText(const MessageCheck& check);

// Whether the box warns (something is wrong) or only informs.
bool MessageCheckWarns(const MessageCheck& check);

}  // namespace korvane
