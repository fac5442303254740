// The brackets around a message's bytes: a checksum range, groups, and
// the brackets a mend never writes inside (core/message_reader.md).
#include "core/message_kind.h"
#include "core/message_reader.h"

namespace korvane {
namespace scan {

void MessageReader::OpenParen() {
    if (!active_) return;
    if (draft_.Message.NoStart) openedInList_ = true;
    else ++parens_;
}

// { or [ right after Roland's command opens a range whose checksum the
// program adds; a bracket before the body, or a second group after the
// range, only groups the message's bytes.
void MessageReader::Open(char bracket) {
    if (!active_) return;
    if (draft_.Message.NoStart) {
        openedInList_ = true;
        return;
    }
    Draft& d = draft_;
    const bool roland = d.Message.Bytes[kMakerPlace] == kRolandId && d.Places > kModelPlace + 1;
    if (d.RangeOpen != 0 && d.RangeEnd != 0) {
        d.RangeOpen = 0;
        grouped_ = true;
    } else if (d.RangeOpen == 0 && !grouped_ && depth_ == 0 && roland && d.Places == CommandPlace() + 1 &&
               IsRolandCommand(d.Message.Bytes[CommandPlace()])) {
        d.RangeOpen = bracket;
        d.RangeBegin = d.Places;
        return;
    } else if (d.RangeOpen == 0 && (!roland || d.Places <= CommandPlace())) {
        grouped_ = true;
    }
    ++depth_;
}

void MessageReader::Close(char bracket) {
    if (!active_ || draft_.Message.NoStart) return ListEnd();
    if (bracket == ')' && parens_ > 0) {
        --parens_;
        closedAt_ = draft_.Places;
        return;
    }
    if (bracket != '}' && bracket != ']') return;
    if (depth_ > 0) {
        --depth_;
        closedAt_ = draft_.Places;
        return;
    }
    Draft& d = draft_;
    const char opening = bracket == '}' ? '{' : '[';
    if (d.RangeOpen == opening && d.RangeEnd == 0 && d.Places > d.RangeBegin) {
        d.RangeEnd = d.Places;
        d.SumAtRangeEnd = d.Sum;
    }
}

}  // namespace scan
}  // namespace korvane
