// The one pass of the message finder over a text: reads byte tokens and
// hands each Roland data-set message it finds, and each one begun but not
// ended, to a sink. Used by core/message_find.cpp and core/message_check.cpp.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "core/byte_tokens.h"

namespace korvane {

// A message as the pass found it. Tokens holds every token of it, F0 and
// F7 included where they stand; the body (address and data) is
// Tokens[BodyBegin, ChecksumIndex), the checksum Tokens[ChecksumIndex].
struct ScannedMessage {
    std::vector<ScannedToken> Tokens;
    bool NoStart = false;  // read from a list that begins 41 <device> <model> 12
    bool NoEnd = false;    // that list ended without F7
    std::size_t BodyBegin = 0;
    std::size_t ChecksumIndex = 0;
    int Device = 0;
    int Model = 0;
    int Given = 0;
    int Right = 0;
};

// Whether the message's hex letters, the checksum's aside, are all lower
// case (and there are some): the case a mended checksum is written in.
bool LowerCaseLetters(const ScannedMessage& message);

class MessageSink {
public:
    virtual void Message(const ScannedMessage& message) = 0;
    // F0 41 <device> <model> 12 and at least one more byte, then no F7: the
    // offset of its F0.
    virtual void Unended(std::size_t offset) = 0;

protected:
    ~MessageSink() = default;
};

// The line of an offset, from 1, for offsets asked in ascending order:
// each character is counted once.
class LineCounter {
public:
    explicit LineCounter(std::string_view text) : text_(text) {}
    int LineOf(std::size_t offset);

private:
    std::string_view text_;
    std::size_t counted_ = 0;  // line_ counts the line breaks before this offset
    int line_ = 1;
};

// Reads the whole text once, in linear time, calling sink in the text's order.
void ScanMessages(std::string_view text, MessageSink& sink);

}  // namespace korvane
