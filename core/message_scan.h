// The character pass of the reading: words, separators, casts, comments,
// names and brackets, handed as byte tokens and breaks to the message
// reader (core/message_reader.h). Internal to the reading.
#pragma once

#include <cstddef>
#include <string_view>

#include "core/message_reader.h"

namespace korvane {

// The line of an offset, from 1, for offsets asked in ascending order:
// each character is counted once. LF, CR LF and CR each end a line.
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
void ScanMessages(std::string_view text, scan::MessageSink& sink);

}  // namespace korvane
