// Checking a Roland data-set message that someone already has, as text:
// finds the messages wherever they stand (core/message_find.h), checks
// each checksum and says whether the seven byte fields can hold the
// message. Pure; no state.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "core/checksum.h"

namespace korvane {

// Texts longer than this are refused before they are read.
inline constexpr std::size_t kMaxMessageText = 2 * 1024 * 1024;
// How many wrong checksums a verdict names one by one.
inline constexpr int kListedWrong = 10;

enum class MessageCheckKind {
    NoText,      // the text is empty
    TooLong,     // over kMaxMessageText bytes
    NoMessage,   // text, but no Roland data-set message in it, none begun either
    Unended,     // no message, but one or more begun without F7
    Fillable,    // one message, device 10, model 42, 3 address + 1-4 data bytes
    Unfillable,  // one message the byte fields cannot hold
    Several,     // two or more messages
};
// Fillable, Unfillable and Several may also have begun messages without F7
// beside the messages (UnendedCount).

// Why the byte fields cannot hold a message (flags).
inline constexpr unsigned kUnfitDevice = 1;  // device ID is not 10
inline constexpr unsigned kUnfitModel = 2;   // model ID is not 42
inline constexpr unsigned kUnfitLength = 4;  // body is not 3 address + 1-4 data bytes

struct WrongChecksum {
    int Number = 0;  // the message's place in the text, from 1
    int Given = 0;   // the checksum byte the text holds, 00-FF
    int Right = 0;   // the byte that makes body + checksum a multiple of 128
};

struct MessageCheck {
    MessageCheckKind Kind = MessageCheckKind::NoText;
    int Count = 0;       // messages in the text
    int WrongCount = 0;  // of them, with a wrong checksum
    int Listed = 0;      // entries of Wrong in use: min(WrongCount, kListedWrong)
    std::array<WrongChecksum, kListedWrong> Wrong{};  // in the text's order
    int Unframed = 0;    // messages read from a list without F0

    // Begun messages without F7, and the lines where the first of them start.
    int UnendedCount = 0;
    int UnendedListed = 0;  // entries of UnendedLines in use: min(UnendedCount, kListedWrong)
    std::array<int, kListedWrong> UnendedLines{};  // from 1, in the text's order

    // The first message (all of it when Count is 1).
    int Device = 0;
    int Model = 0;
    int BodyLength = 0;  // bytes between the command ID and the checksum
    int Given = 0;
    int Right = 0;
    unsigned Unfit = 0;  // kUnfit... flags; 0 for a message the fields can hold
    bool NoStart = false;  // it stood without F0
    bool NoEnd = false;    // ... and without F7
    // For Fillable: the texts for Edit1-Edit7 (address, data, unused data
    // fields empty), two upper-case hex digits each.
    ByteFields Fields;
};

// Finds the messages of the text as FindExclusiveMessages does (the text
// need not be only messages) and gives the verdict over them. A text over
// kMaxMessageText is refused unread.
MessageCheck CheckExclusiveText(std::string_view text);

}  // namespace korvane
