// The verdict over the one reading of a text (core/message_read.h):
// whether the seven byte fields can hold its one data set, and what the
// box must say. Pure; no state.
#pragma once

#include <cstddef>
#include <string_view>

#include "core/checksum.h"
#include "core/gs_name.h"
#include "core/message_read.h"

namespace korvane {

// Texts longer than this are refused before they are read.
inline constexpr std::size_t kMaxMessageText = 2 * 1024 * 1024;

enum class MessageCheckKind {
    NoText,      // the text is empty
    TooLong,     // over kMaxMessageText bytes
    NoMessage,   // text, but no System Exclusive message in it, none begun either
    Unended,     // no message, but one or more begun without F7
    Fillable,    // one plain data set, device 10, model 42, 3 address + 1-4 data bytes, maybe among other messages
                 // (its checksum given, or missing and added)
    Unfillable,  // one message the byte fields cannot hold
    Several,     // two or more messages, and not one fillable data set among others
};
// All but NoText and TooLong may also have begun messages without F7
// beside the messages (Reading.UnendedCount).

// Why the byte fields cannot hold the one message (flags).
enum class Unfit : unsigned {
    Device = 1,    // device ID is not 10
    Model = 2,     // model ID is not 42
    Length = 4,    // body is not 3 address + 1-4 data bytes
    Kind = 8,      // not a Roland data set
    Template = 16,  // a name stands for a byte
    Unsure = 32,   // its final byte may be a wrong checksum or data
};

struct MessageCheck {
    MessageCheckKind Kind = MessageCheckKind::NoText;
    MessageReading Reading;
    unsigned Unfits = 0;    // Unfit bits of the one message (Unfillable); 0 for Fillable
    bool UnfitBy(Unfit u) const { return (Unfits & static_cast<unsigned>(u)) != 0; }
    bool MapWarns = false;  // Fillable: the GS map warns of the message
    GsNaming Naming;        // Fillable: the data set as the map names it, once for the verdict and the box
    // The mended text reads as the same messages (CheckMendReadsTheSame);
    // until that is checked, taken as true.
    bool MendSafe = true;
    // For Fillable: the texts for Edit1-Edit7 (address, data, unused data
    // fields empty), two upper-case hex digits each.
    ByteFields Fields;

    // The message the verdict is about: the data set for Fillable, the one
    // message for Unfillable; nullptr otherwise.
    const ReadMessage* Subject() const;
};

// The verdict over the reading of a text.
MessageCheck JudgeReading(MessageReading reading);

// Reads the text (ReadExclusiveText) and gives the verdict over it. A text
// over kMaxMessageText is refused unread.
MessageCheck CheckExclusiveText(std::string_view text);

// Before a mend is offered: reads the mended text again and sets MendSafe
// (MendReadsTheSame). text is the one check was made of.
void CheckMendReadsTheSame(std::string_view text, MessageCheck& check);

}  // namespace korvane
