// What the reading of a text gives (core/message_read.h): each message
// read, the mend a wrong or missing checksum gets, and the counts over the
// whole text. The first messages are kept whole; counts, and the list of
// mends (one per wrong or missing checksum), are what grow with the text.
#pragma once

#include <array>
#include <algorithm>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/notation.h"

namespace korvane {

// How many of a message's bytes are kept, from F0 on: enough for the box to
// name any one parameter of the GS map (the longest, 64 bytes of dot data).
inline constexpr std::size_t kKeptBytes = 96;
// How many messages are kept whole, in the text's order.
inline constexpr std::size_t kKeptMessages = 20;
// How many begun messages without F7 are listed by their lines.
inline constexpr int kListedUnended = 10;

// A Yamaha bulk dump's byte count before its address.
inline constexpr std::size_t kXgCountBytes = 2;

enum class ExclusiveKind : std::uint8_t {
    RolandDataSet,  // 41 <device> <model> 12 <address and data> <checksum>: DT1
    RolandRequest,  // 41 <device> <model> 11 <address> <size> <checksum>: RQ1
    XgParameter,    // 43 1n 4C <address> <data>, no checksum
    XgBulk,         // 43 0n 4C <count> <address> <data> <checksum>
    Universal,      // 7E or 7F <device> <sub-IDs> ...
    Other,          // any other maker's
};

// Messages known by name beside their kind.
enum class KnownMessage : std::uint8_t {
    None,
    GmSystemOn,
    GmSystemOff,
    Gm2SystemOn,
    XgSystemOn,
    MasterVolume,
    MasterBalance,
    MasterFineTuning,
    MasterCoarseTuning,
    IdentityRequest,
};

// Faults a message shows beside its checksum, one bit each; their words
// are one table (ui/message_line.cpp), one row per warning.
enum class ReadWarning : unsigned {
    // A byte of 80 or more between F0 and F7: a real-time byte (F8-FF),
    // which a module takes and reads the message on, left out of the
    // message; any other status byte, which ends the message there.
    RealTimeInside = 1,
    StatusInside = 2,
    // Command 11 with a body that is no request (address, size, checksum)
    // but that ends in the data set's right checksum: 12 (DT1) was meant.
    RequestForDataSet = 4,
    // 43 0n 4C whose count does not match its length: no bulk dump (a
    // parameter change wants 1n).
    BulkCount = 8,
    // A checksum range with a byte between its closing bracket and F7, or
    // whose last bytes already end in their own right checksum: the
    // program's checksum would be a second one.
    ByteAfterRange = 16,
    ChecksumInRange = 32,
    // A data set whose byte before the final one is the right checksum of
    // the bytes before it, which the map does not accept as a write with
    // that byte: the checksum written twice, or a byte after it.
    SecondChecksum = 64,
};
inline constexpr int kReadWarnings = 7;

// What the final byte of a Roland message (the one before F7) is.
enum class FinalByte : std::uint8_t {
    Checksum,  // the message's checksum
    Data,      // the last data (or size) byte: the checksum is missing
    Unsure,    // a wrong checksum, or the last data byte of a write the map cannot size
    Address,   // the last address byte: no data and no checksum
};

struct ReadMessage {
    ExclusiveKind Kind = ExclusiveKind::Other;
    KnownMessage Known = KnownMessage::None;
    int Number = 0;      // its place among the text's messages, from 1
    int Line = 0;        // the line its first byte stands on, from 1
    std::size_t Size = 0;  // its bytes from F0 to F7, both counted even where the text leaves them out
    // Its first bytes from F0 on (F0 even where it stood without); the
    // places of names standing for bytes (a template's slots) are marked.
    std::array<std::uint8_t, kKeptBytes> Bytes{};
    std::bitset<kKeptBytes> Slots;
    std::size_t Kept = 0;
    // Roland's: the device, the model ID (one byte, or a longer one that
    // begins with 00, as one number), the command; the body (address and
    // data, or address and size) is Bytes[BodyBegin, BodyBegin + BodySize).
    int Device = 0;
    int Model = 0;
    int ModelSize = 1;
    std::size_t BodyBegin = 0;
    std::size_t BodySize = 0;
    // Bytes of a Roland address (and RQ1 size) by the model table
    // (core/roland_models.h); 0 for a model it does not list.
    std::size_t AddressLength = 0;
    // The checksum: Given is the byte the text holds (HasChecksum), Right
    // the byte that makes the summed bytes a multiple of 128 (RightKnown:
    // every summed byte is written out).
    // Data: Right is the checksum to add after the last data byte. Unsure:
    // Given and Right are those of the checksum reading, RightIfData the
    // one to add were the final byte data. SecondChecksum: ByteAfter is
    // the final byte, after the checksum Given. (Packed beside the flags:
    // a message is copied once per message read.)
    bool HasChecksum = false;
    bool RightKnown = false;
    FinalByte Final = FinalByte::Checksum;
    std::uint8_t RightIfData = 0;
    int Given = 0;
    int Right = 0;
    bool Range = false;     // its body stands in { } or [ ]: the program adds the checksum after it
    bool Template = false;  // a name stands for one of its bytes, the checksum's included
    bool ChecksumSlot = false;  // ... for the checksum
    bool NoStart = false;   // read from a list that begins 41 <device> <model> 12 (65, … 18) without F0
    bool NoEnd = false;     // ... that ended without F7
    ByteNotation Notation = ByteNotation::Plain;  // the one all its bytes share, or Mixed
    std::uint8_t ByteAfter = 0;
    // A mend may write at its final byte: its body can be an address and
    // data (or size, or a bulk dump's count, address and data), a list
    // without F0 ended at a bracket, its F7, a line end, the text's end or
    // a new header, and the final byte stands in no bracket opened inside it.
    bool Mendable = true;
    unsigned Warnings = 0;  // ReadWarning bits
    std::uint8_t RealTime = 0;  // the first real-time byte inside (RealTimeInside)
    std::uint8_t Status = 0;    // the first other status byte inside (StatusInside)
    // F0 <n> <bytes>, as dumps of MIDI files write an event: the length n
    // as the text writes it (1 to 4 bytes), left out of Bytes and Size. A
    // missing checksum is not added to such a message: n would be wrong.
    std::array<std::uint8_t, 4> Length{};
    std::uint8_t LengthBytes = 0;
    bool Warns(ReadWarning w) const { return (Warnings & static_cast<unsigned>(w)) != 0; }
    void Warn(ReadWarning w) { Warnings |= static_cast<unsigned>(w); }

    // A checksum the text holds and that is wrong.
    bool Wrong() const {
        return HasChecksum && RightKnown && !Template && Given != Right && Final == FinalByte::Checksum;
    }
    // A checksum the text holds and that is right.
    bool RightChecksum() const {
        return HasChecksum && RightKnown && !Template && Given == Right && Final == FinalByte::Checksum;
    }
    // The checksum is missing and can be added.
    bool Missing() const { return Final == FinalByte::Data && RightKnown && !Template; }

    // Its places. The kept bytes [begin, end) (fewer where not all are kept).
    std::span<const std::uint8_t> Run(std::size_t begin, std::size_t end) const {
        const std::size_t b = std::min(begin, Kept);
        return std::span<const std::uint8_t>(Bytes).subspan(b, std::min(end, Kept) - std::min(b, std::min(end, Kept)));
    }
    // The maker ID: one byte, or three where the first is 00 (00 20 29).
    std::size_t MakerSize() const { return Kept > 3 && Bytes[1] == 0 ? 3 : 1; }
    std::span<const std::uint8_t> Maker() const { return Run(1, 1 + MakerSize()); }
    // Roland's and Yamaha's: the model ID as written (42, or 00 48), the
    // command, the body (address and data or size; a bulk dump's count,
    // address and data) and its address.
    std::span<const std::uint8_t> ModelId() const { return Run(3, 3 + static_cast<std::size_t>(ModelSize)); }
    int Command() const { return BodyBegin > 0 && BodyBegin - 1 < Kept ? Bytes[BodyBegin - 1] : -1; }
    std::size_t BodyEnd() const { return BodyBegin + BodySize; }
    std::span<const std::uint8_t> Body() const { return Run(BodyBegin, BodyEnd()); }
    // The address's places: after a bulk dump's two count bytes; for a
    // model the table does not list, a request's body of 6 or 8 bytes is
    // split in halves and any other body has no address of its own (0 bytes).
    std::size_t AddressBegin() const { return BodyBegin + (Kind == ExclusiveKind::XgBulk ? kXgCountBytes : 0); }
    std::size_t AddressEnd() const {
        if (AddressLength != 0) return std::min(AddressBegin() + AddressLength, BodyEnd());
        const bool halves = Kind == ExclusiveKind::RolandRequest && (BodySize == 6 || BodySize == 8);
        return AddressBegin() + (halves ? BodySize / 2 : 0);
    }
    std::span<const std::uint8_t> Address() const { return Run(AddressBegin(), AddressEnd()); }
    // The bytes after the address: data, or a request's size.
    std::span<const std::uint8_t> Data() const { return Run(AddressEnd(), BodyEnd()); }
};

// A wrong checksum's digits in the text, and what they become; or, for a
// missing one (Insert), where it goes: right after the last data token,
// with the separator that stands before that token and the token's marks.
struct ChecksumMend {
    std::size_t Offset = 0;  // of its digits, after any mark; Insert: the end of the last data token
    std::uint8_t Length = 0;  // of its digits; 0 for Insert
    std::uint8_t Given = 0;
    std::uint8_t Right = 0;
    bool Decimal = false;
    bool Lower = false;  // hex digits in lower case
    bool Insert = false;
    bool Escape = false;  // a byte of a bytes literal: written \xnn, lower case (Insert: no separator)
    ByteNotation Notation = ByteNotation::Plain;  // Insert: the last data token's
    std::uint8_t TokenLength = 0;    // Insert: the last data token's, marks included
    std::uint32_t SeparatorLength = 0;  // Insert: the characters between it and the token before
    int Number = 0;      // the message's place among the text's messages
};

// Where each message of a text stands once the text is mended (its first
// and final characters shifted by what the mends before them add), with
// its kind, body and right checksum, folded into one number; and the
// begun messages, likewise. A mended text, read so, must give the same as
// the text it was mended from (MendReadsTheSame).
struct ReadingShape {
    std::uint64_t Shape = 0;
    std::uint64_t Unended = 0;
    int Count = 0;
    int Mends = 0;
    bool operator==(const ReadingShape&) const = default;
};

struct MessageReading {
    std::vector<ReadMessage> Messages;  // the first kKeptMessages, whole
    ReadingShape Shape;  // of the text read, made in the same pass
    int Count = 0;       // System Exclusive messages in the text
    int DataSets = 0;    // of them, Roland data sets (templates included)
    int Checked = 0;     // messages whose checksum the text holds and that can be checked
    int Wrong = 0;       // of them, wrong ones
    int Missing = 0;     // messages whose checksum is missing and can be added
    int Unsure = 0;      // messages whose final byte may be a wrong checksum or data
    int Ranges = 0;      // messages whose checksum the program adds
    int Templates = 0;
    int Unframed = 0;    // read from a list without F0
    int Warned = 0;      // messages with ReadWarning bits
    // Every wrong checksum and every missing one a mend may write, in the
    // text's order.
    std::vector<ChecksumMend> Mends;
    // The one plain data set when the text holds exactly one (DataSets 1).
    ReadMessage DataSet;
    int WrongCount() const { return Wrong; }
    // Begun messages without F7, and the lines where the first ones start.
    int UnendedCount = 0;
    std::vector<int> UnendedLines;  // at most kListedUnended
};

}  // namespace korvane
