// Mending wrong checksums in place: the text as it was, with only the
// wrong checksum digits that the text itself holds changed. Pure; no state.
#pragma once

#include <string>
#include <string_view>

#include "core/message_read.h"

namespace korvane {

// The characters one mend writes: the right checksum's digits in place of
// the wrong ones; or, for a missing checksum, the separator that stands
// before the last data token (its comments left out), then the checksum
// with that token's marks, decimal for a decimal token.
std::string MendedCharacters(std::string_view text, const ChecksumMend& mend);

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

// Whether the mended text, read again, gives the same messages at the same
// characters (shifted by those the mends add), each one the mends touched
// now with a right checksum, each other one as it was, and nothing left
// to mend: where the reading rules would let a mend turn one message into
// another, no mend is offered.
bool MendReadsTheSame(std::string_view text, const MessageReading& reading);

}  // namespace korvane
