// Mending wrong checksums in place: the text as it was, with only the
// checksum tokens of the messages found changed. Pure; no state.
#pragma once

#include <string>
#include <string_view>

namespace korvane {

// The text with each wrong checksum token of the messages that
// FindExclusiveMessages finds replaced by the right byte, written in the
// token's own notation: its marks kept, decimal for a decimal token, two
// hex digits otherwise, in lower case when the message's other hex letters
// are all lower case and in upper case else. Every other character stays
// byte for byte; a text with no wrong checksum comes back unchanged.
std::string MendExclusiveText(std::string_view text);

}  // namespace korvane
