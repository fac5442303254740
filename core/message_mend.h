// Mending wrong checksums in place: the text as it was, with only the
// wrong checksum digits that the text itself holds changed. Pure; no state.
#pragma once

#include <string>
#include <string_view>

#include "core/message_read.h"

namespace korvane {

// The text with each wrong checksum of reading (ReadExclusiveText of the
// same text) replaced by the right byte, written in the token's own
// notation: its marks kept, decimal for a decimal token, two hex digits
// otherwise, in lower case when the message's other hex letters are all
// lower case (or, with none, the checksum's own were) and in upper case
// else. A range's checksum, which the program adds, and a template's are
// never written. Every other byte stays as it was; a text with no wrong
// checksum comes back unchanged.
std::string MendExclusiveText(std::string_view text, const MessageReading& reading);

// MendExclusiveText(text, ReadExclusiveText(text)).
std::string MendExclusiveText(std::string_view text);

}  // namespace korvane
