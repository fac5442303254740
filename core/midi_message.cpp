// A file's System Exclusive message, from its pieces to its naming.
#include <algorithm>

#include "core/data_set.h"
#include "core/message_kind.h"
#include "core/midi_build.h"

namespace korvane {
namespace midi {
namespace {
constexpr unsigned kStatusBit = 0x80;
}

// Only what the pieces set is set anew: a file may hold a message every
// few bytes.
void MessageBuilder::Begin(const MidiPlace& place) {
    draft_.Reset();
    ReadMessage& m = draft_.Message;
    m.Bytes[0] = kExclusiveStart;
    m.Kept = 1;
    draft_.Places = 1;
    draft_.Offset = place.Offset;
    place_ = place;
    highByte_ = -1;
    open_ = true;
}

void MessageBuilder::Append(std::span<const std::uint8_t> bytes, std::size_t offset) {
    if (bytes.empty()) return;
    scan::Draft& d = draft_;
    ReadMessage& m = d.Message;
    const std::size_t p = d.Places + bytes.size();
    if (d.Places < kKeptBytes) {
        const std::size_t kept = std::min(bytes.size(), kKeptBytes - d.Places);
        std::copy_n(bytes.begin(), kept, m.Bytes.begin() + static_cast<std::ptrdiff_t>(d.Places));
        m.Kept = d.Places + kept;
    }
    unsigned sum = static_cast<unsigned>(d.Sum);
    unsigned high = 0;
    for (std::uint8_t b : bytes) {
        sum += b;
        high |= b;
    }
    // The reader's rules for the final byte look back through the tokens
    // it holds: the last bytes are held at their places.
    for (std::size_t i = bytes.size() > scan::kHeld ? bytes.size() - scan::kHeld : 0; i < bytes.size(); ++i) {
        const std::size_t place = d.Places + i;
        d.Held[place & (scan::kHeld - 1)].Value = bytes[i];
        d.HeldPlace[place & (scan::kHeld - 1)] = place;
    }
    if ((high & kStatusBit) != 0 && highByte_ < 0) {
        highByte_ = *std::find_if(bytes.begin(), bytes.end(), [](std::uint8_t b) { return (b & kStatusBit) != 0; });
    }
    d.Sum = static_cast<int>(sum & (kChecksumModulus - 1));
    d.Places = p;
    lastOffset_ = offset + bytes.size() - 1;
}

void MessageBuilder::Keep(MidiFileReading& r, const ReadMessage& m, bool faulty, bool unended) {
    if (faulty) {
        ++r.Faulty;
        if (r.FaultyMessages.size() < kKeptFaultyMessages) r.FaultyMessages.push_back({m, place_, unended, highByte_});
    } else if (r.RightMessages.size() < kKeptFileMessages) {
        r.RightMessages.push_back({m, place_, unended, highByte_});
    }
}

void MessageBuilder::Finish(MidiFileReading& r) {
    open_ = false;
    ReadMessage& m = named_;
    if (!scan::Classify(draft_, m)) {
        // Too short, or of no kind the reader knows: a message all the same.
        m = draft_.Message;
        m.Kind = ExclusiveKind::Other;
        m.Size = draft_.Places + 1;
    }
    m.Number = ++r.Count;
    if (m.Kind == ExclusiveKind::RolandDataSet) ++r.DataSets;
    // A byte of 80 or more inside ends the message for a module, or
    // stands between its bytes: its checksum is none to mend.
    const bool high = highByte_ >= 0;
    if (m.Wrong() && !high) {
        r.Mends.push_back({lastOffset_, static_cast<std::uint8_t>(m.Given), static_cast<std::uint8_t>(m.Right)});
    }
    Keep(r, m, m.Wrong() || m.Missing() || m.Final == FinalByte::Unsure || m.Warnings != 0 || high, false);
}

void MessageBuilder::Abandon(MidiFileReading& r) {
    open_ = false;
    ReadMessage m = draft_.Message;
    m.Kind = ExclusiveKind::Other;
    m.Size = draft_.Places;
    m.Number = ++r.Count;
    Keep(r, m, true, true);
}

void AddFault(MidiFileReading& r, MidiFault fault, int track, std::size_t offset, int byte) {
    ++r.FaultCount;
    if (r.Faults.size() < kKeptFileFaults) r.Faults.push_back({fault, track, offset, byte});
}

}  // namespace midi
}  // namespace korvane
