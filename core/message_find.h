// Finding Roland data-set messages wherever they stand in a text: a line
// of code, a list with casts and comments, a sentence, a table row. Pure;
// one pass over the text, linear in its length.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/byte_tokens.h"

namespace korvane {

// Where one byte token stands in the text, its marks included.
struct ByteToken {
    std::size_t Offset = 0;
    std::size_t Length = 0;
    ByteNotation Notation = ByteNotation::Plain;
};

struct FoundMessage {
    int Device = 0;
    int Model = 0;
    std::vector<std::uint8_t> Body;  // address and data, without the checksum
    int Given = 0;                   // the checksum the text holds, 00-FF
    int Right = 0;                   // the checksum the body needs, 00-7F
    bool NoStart = false;            // read from a list that begins 41 <device> <model> 12
    bool NoEnd = false;              // ... that ended without F7
    std::vector<ByteToken> Tokens;   // every token, F0 and F7 included where they stand
    std::size_t ChecksumIndex = 0;   // the checksum's entry in Tokens
    ByteNotation Notation = ByteNotation::Plain;  // the one all tokens share, or Mixed
    bool LowerCase = false;  // its hex letters (the checksum's aside) are all lower case, and there are some
};

// F0 41 <device> <model> 12 and at least one more byte, then something
// that is no byte token, the next F0 or the end of the text: no F7.
struct UnendedMessage {
    std::size_t Offset = 0;  // of its F0
    int Line = 0;            // the line it starts on, from 1
};

struct FoundMessages {
    std::vector<FoundMessage> Messages;
    std::vector<UnendedMessage> Unended;
};

// Every message in the text, in its order. A message is F0 41 <device>
// <model> 12 <body...> <checksum> F7, every byte between F0 and F7 00-7F
// but the checksum, which may wrongly be 80-FF, the body one byte or more;
// or the same from 41 on in a list with no F0 before it, with or without F7.
// Bytes are tokens standing on their own: two hex digits, bare or marked
// (0x, $, #, \x, &H before, h after), unmarked runs of an even number of
// digits written together; decimal 0-255 in a message that starts with 240
// (and then throughout), and unmarked numbers in one that starts with 0xF0.
// Between the tokens of one message: blanks, line breaks, commas,
// brackets, quotes, casts to a byte type, and comments (/* */, //, "# ",
// ; and -- to the end of the line). Anything else ends the reading.
FoundMessages FindAllExclusiveMessages(std::string_view text);

// FindAllExclusiveMessages(text).Messages.
std::vector<FoundMessage> FindExclusiveMessages(std::string_view text);

}  // namespace korvane
