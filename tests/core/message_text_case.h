// One row of the message check's case tables (tests/core/message_check_cases.h,
// final_byte_cases.h, notation_cases.h): a text and what checking it gives.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace korvane {

struct MessageTextCase {
    const char* name;
    std::string text;
    // "no text", "too long", "no message", "none" (only begun messages);
    // "fill <Edit1..Edit7, - for empty> <checksum> [without F0 [F7]] [warn W] [map-warns] [among <count>]";
    // "unfit [device D] [model M] [body N] <checksum> [without F0 [F7]]";
    // "<dt1|rq1|xg|xg-bulk|universal|other|template> <checksum> [warn W]" for one message of another kind;
    // "several <count> wrong <count> [#<number> <given>><right>...] [datasets D] [ranges R]
    //  [templates T] [warned W] [unframed U]";
    // where <checksum> is "[range] [given G] [right R]": the text's, and the right one where it can be known;
    // then " unended <count> at <line>..." when messages were begun without F7;
    // <checksum> also says "missing" (the final byte is data), "no data" (it
    // is an address byte), "or missing R" (it may be either), "then B" (a
    // byte after the checksum), "unmendable" (wrong or missing, but no mend
    // may write there); then " mend refused" when the mended text would read
    // as other messages.
    const char* verdict;
};

inline void PrintTo(const MessageTextCase& c, std::ostream* os) { *os << c.name; }

// The rows of a, then those of b.
inline std::vector<MessageTextCase> Joined(std::vector<MessageTextCase> a, const std::vector<MessageTextCase>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace korvane
