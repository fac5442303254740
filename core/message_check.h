// Checking a Roland data-set message that someone already has, as text:
// reads the bytes, finds the messages, checks each checksum and says
// whether the seven byte fields can hold the message. Pure; no state.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "core/checksum.h"

namespace korvane {

// Texts longer than this are refused before they are read.
inline constexpr std::size_t kMaxMessageText = 64 * 1024;
// How many wrong checksums a verdict names one by one.
inline constexpr int kListedWrong = 10;

enum class MessageCheckKind {
    NoText,      // the text is empty
    TooLong,     // over kMaxMessageText bytes
    NoMessage,   // text, but not wholly Roland data-set messages
    Fillable,    // one message, device 10, model 42, 3 address + 1-4 data bytes
    Unfillable,  // one message the byte fields cannot hold
    Several,     // two or more messages
};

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

    // The first message (all of it when Count is 1).
    int Device = 0;
    int Model = 0;
    int BodyLength = 0;  // bytes between the command ID and the checksum
    int Given = 0;
    int Right = 0;
    unsigned Unfit = 0;  // kUnfit... flags; 0 for a message the fields can hold
    // For Fillable: the texts for Edit1-Edit7 (address, data, unused data
    // fields empty), two upper-case hex digits each.
    ByteFields Fields;
};

// Reads a text of Roland data-set messages: F0 41 <device> <model> 12
// <body...> <checksum> F7, every byte between F0 and F7 00-7F, the body at
// least one byte; only the checksum byte may be wrongly 80 or above (a
// checksum of 80 where 00 belongs is a wrong checksum, not a stray byte).
// A byte is two hex digits in either case, with an optional 0x or $ before
// it or h after it; bytes without such a mark may run together (F04110),
// and are separated by spaces, tabs, line breaks, commas or nothing.
// Anything else, a run of an odd number of digits or a marked number of
// three or more digits makes the text no message.
MessageCheck CheckExclusiveText(std::string_view text);

}  // namespace korvane
