// A message as the reader builds it, token by token (core/message_reader.h,
// core/message_reader.md): what the reader and the classification of a
// finished message (core/message_kind.h) share. Internal to the reading.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/byte_tokens.h"
#include "core/data_set.h"
#include "core/read_message.h"

namespace korvane {
namespace scan {

// The places of a message's fixed bytes, counted from F0 at 0 (also for
// a list without F0): the maker ID, the device, and the model ID, Roland's
// command after it.
inline constexpr std::size_t kMakerPlace = 1;
inline constexpr std::size_t kDevicePlace = 2;
inline constexpr std::size_t kModelPlace = 3;
inline bool IsRolandCommand(int value) { return value == kDataSetCommand || value == kRequestCommand; }

inline constexpr int kHighByte = 0x80;
inline constexpr int kRealTimeFirst = 0xF8;  // F8-FF: real-time messages, which may stand inside another

// How many of the last tokens the reader holds: a list without F0 that
// meets a new 41 <device> <model> 12 and a body byte ends before it, with
// the byte before as its checksum.
inline constexpr std::size_t kHeld = 8;  // six needed; a power of two to index by mask

// A sum of bytes, modulo 128, where bytes have been taken out of it.
inline int Modulo(int value) { return (value % kChecksumModulus + kChecksumModulus) % kChecksumModulus; }

// A message as the reader builds it: places count from F0 at 0, also for
// a message without F0.
struct Draft {
    ReadMessage Message;  // Bytes, Slots, Kept, NoStart, NoEnd, Notation so far
    std::size_t Offset = 0;   // of its first token
    std::size_t Places = 0;   // F0 and the bytes so far
    int Sum = 0;              // of the bytes after F0, modulo 128
    std::size_t LastSlot = 0;    // the place of the newest name, 0 for none
    std::size_t SlotBefore = 0;  // ... of the one before it
    bool Lower = false;       // hex letters a-f in the bytes before the held ones
    bool Upper = false;
    std::array<ScannedToken, kHeld> Held{};  // the last tokens, the newest at Places - 1
    std::array<std::size_t, kHeld> HeldPlace{};  // their places; 0 for none
    // A checksum range: its first place and the place after it (0 while open).
    char RangeOpen = 0;
    std::size_t RangeBegin = 0;
    std::size_t RangeEnd = 0;
    int SumAtRangeEnd = 0;
    bool DollarRuns = false;  // $ before more than two digits was read: kept only in the length form
    // The parameter size the map gave the last address asked (model << 24 |
    // address; -1 for none), kept from message to message, as a setup block
    // repeats its addresses: the map is asked at most once a message.
    mutable std::int64_t SizedAt = -1;
    mutable std::size_t SizeThere = 0;

    // As new, but for the bytes past Kept and the held tokens, which are
    // read only where Kept and HeldPlace say: a message starts often.
    void Reset() {
        Message.Slots.reset();
        Message.NoEnd = false;
        Message.Mendable = true;
        Message.Warnings = 0;
        Message.RealTime = Message.Status = 0;
        Message.LengthBytes = 0;
        DollarRuns = false;
        Offset = 0;
        Places = 0;
        Sum = 0;
        LastSlot = SlotBefore = 0;
        Lower = Upper = false;
        HeldPlace = {};
        RangeOpen = 0;
        RangeBegin = RangeEnd = 0;
        SumAtRangeEnd = 0;
    }

    const ScannedToken& Last() const { return Held[(Places - 1) & (kHeld - 1)]; }
    // Takes the last n bytes (none of them a name) out of the message.
    void DropLast(std::size_t n) {
        int sum = Sum;
        for (std::size_t i = 0; i < n; ++i) sum -= Back(i).Value;
        Sum = Modulo(sum);
        Places -= n;
        if (Message.Kept > Places) Message.Kept = Places;
    }
    const ScannedToken& Back(std::size_t n) const { return Held[(Places - 1 - n) & (kHeld - 1)]; }
    // Whether a name may stand in places [begin, end) (true when unsure).
    bool SlotIn(std::size_t begin, std::size_t end) const {
        if (LastSlot == 0) return false;
        if (LastSlot < end) return LastSlot >= begin;
        return SlotBefore != 0 && SlotBefore >= begin;
    }
};

// F0 <n> <bytes> F7, n a variable-length quantity of 1 to 4 bytes that
// counts the bytes after it through F7, those bytes beginning with 41,
// 43, 7E or 7F: the bytes of n; else 0 (core/message_length.cpp).
std::size_t LengthFormBytes(const Draft& draft);
// What LengthFormBytes needs and most messages lack, told quickly: a
// first byte of 80 or more, or one that counts the bytes after it.
inline bool MayHaveLength(const Draft& d) {
    const int first = d.Message.Bytes[1];
    return first >= kHighByte || static_cast<std::size_t>(first) + 1 == d.Places;
}
// Classify of the draft as F0 <bytes>, its length's bytes kept in
// Message.Length.
bool ClassifyWithoutLength(const Draft& draft, std::size_t lengthBytes, ReadMessage& message);
// Whether the bytes after F0 so far may all be a length's first bytes
// (each of 80 or more, three at most).
bool MayBeLength(const Draft& draft);
// Whether the message so far may be in the length form: a length, then
// nothing yet or a maker ID the form allows.
bool MayBeLengthForm(const Draft& draft);

}  // namespace scan
}  // namespace korvane
