// What a finished message is: its kind, its checksum and its faults.
#include "core/data_set.h"
#include "core/gs_write_check.h"
#include "core/message_reader.h"

namespace korvane {
namespace scan {
namespace {

constexpr int kUniversalNonRealTime = 0x7E;
constexpr int kUniversalRealTime = 0x7F;
constexpr std::size_t kRequestBody = 6;      // a three-byte address and a three-byte size
constexpr std::size_t kLongRequestBody = 8;  // ... four and four, for longer model IDs
constexpr std::size_t kBodyWithChecksum = 5;  // a three-byte address, a data byte and a checksum

// A message of a kind without a checksum whose last byte is 80 or more:
// that byte is named as one inside would be.
bool HighEnd(const Draft& d, ReadMessage& m) {
    const int last = d.Last().Value;
    if (d.Last().Slot || last < kHighByte) return true;
    const bool realTime = last >= kRealTimeFirst;
    m.Warnings |= realTime ? kRealTimeInside : kStatusInside;
    std::uint8_t& named = realTime ? m.RealTime : m.Status;
    if (named == 0) named = static_cast<std::uint8_t>(last);
    return true;
}

// A status byte inside, or a maker ID of 80 or more where no length
// stood: the message is named by its bytes, its checksum not read.
bool StatusInside(ReadMessage& m) {
    if (m.Bytes[1] >= kHighByte && m.Status == 0 && !m.Slots[1]) {
        m.Warnings |= kStatusInside;
        m.Status = m.Bytes[1];
    }
    if ((m.Warnings & kStatusInside) == 0) return false;
    m.Kind = ExclusiveKind::Other;
    return true;
}

// The kept bytes [begin, end), summed modulo 128.
int SumOf(const ReadMessage& m, std::size_t begin, std::size_t end) {
    int sum = 0;
    for (std::size_t i = begin; i < end && i < m.Kept; ++i) sum += m.Bytes[i];
    return Modulo(sum);
}

// The checksum of the bytes [begin, final byte), the final byte the text's.
void FinalChecksum(const Draft& d, ReadMessage& m, std::size_t begin) {
    const ScannedToken& last = d.Last();
    m.ChecksumSlot = last.Slot;
    m.HasChecksum = !last.Slot;
    m.Given = last.Slot ? 0 : last.Value;
    m.RightKnown = !d.SlotIn(begin, d.Places - 1);
    m.Right = RolandChecksum(Modulo(d.Sum - SumOf(m, 1, begin) - m.Given));
}

// The body, kept whole, is a write the GS map accepts.
bool AcceptedBody(const ReadMessage& m) {
    if (m.BodyBegin + m.BodySize > m.Kept) return false;
    return AcceptsWrite(m.Model, std::span<const std::uint8_t>(m.Bytes).subspan(m.BodyBegin, m.BodySize));
}

// The body of a range: the program sums it and adds the checksum after it.
bool RangeChecksum(const Draft& d, ReadMessage& m) {
    m.Range = true;
    m.BodySize = d.RangeEnd - d.RangeBegin;
    m.RightKnown = !d.SlotIn(d.RangeBegin, d.RangeEnd);
    const int sum = Modulo(d.SumAtRangeEnd - SumOf(m, 1, d.RangeBegin));
    m.Right = RolandChecksum(sum);
    if (d.Places > d.RangeEnd) {
        m.Warnings |= kByteAfterRange;
    } else {
        const ScannedToken& last = d.Last();
        if (last.Value >= kHighByte) return false;
        // An address, a data byte at least, and their checksum, where the
        // data with that byte is no write the map accepts.
        if (m.BodySize >= kBodyWithChecksum && m.RightKnown && RolandChecksum(Modulo(sum - last.Value)) == last.Value &&
            !AcceptedBody(m)) {
            m.Warnings |= kChecksumInRange;
        }
    }
    return true;
}

bool Roland(const Draft& d, ReadMessage& m) {
    const std::size_t command = RolandCommandPlace(m);
    int model = 0;
    for (std::size_t i = 3; i < command; ++i) model = model * 256 + m.Bytes[i];
    if (command + 1 >= d.Places) return false;
    m.Device = m.Bytes[2];
    m.Model = model;
    m.ModelSize = static_cast<int>(command - 3);
    const int id = m.Bytes[command];
    m.Kind = id == kDataSetCommand  ? ExclusiveKind::RolandDataSet
             : id == kRequestCommand ? ExclusiveKind::RolandRequest
                                     : ExclusiveKind::Other;
    if (m.Kind == ExclusiveKind::Other) return HighEnd(d, m);
    m.BodyBegin = command + 1;
    if (d.RangeOpen != 0 && d.RangeBegin == m.BodyBegin) return RangeChecksum(d, m);
    if (d.Places < m.BodyBegin + 2) return false;
    m.BodySize = d.Places - 1 - m.BodyBegin;
    FinalChecksum(d, m, m.BodyBegin);
    const std::size_t request = m.ModelSize == 1 ? kRequestBody : kLongRequestBody;
    if (m.Kind == ExclusiveKind::RolandRequest && m.BodySize != request && m.HasChecksum && m.RightKnown &&
        m.Given == m.Right) {
        m.Warnings |= kRequestForDataSet;
    }
    return true;
}

// 43 1n 4C: a parameter change; 43 0n 4C: a bulk dump, whose two count
// bytes give the data's length and whose checksum sums count, address and data.
bool Yamaha(const Draft& d, ReadMessage& m) {
    if (d.Places < 5 || m.Slots[2] || m.Slots[3] || m.Bytes[3] != kXgModel) return HighEnd(d, m);
    const int type = m.Bytes[2] >> 4;
    m.Device = m.Bytes[2] & 0x0F;
    m.BodyBegin = 4;
    if (type == 1 && d.Places >= 8 && d.Last().Value < kHighByte) {
        m.Kind = ExclusiveKind::XgParameter;
        m.BodySize = d.Places - 4;
        if (d.Places == 8 && m.Bytes[4] == 0 && m.Bytes[5] == 0 && m.Bytes[6] == 0x7E && m.Bytes[7] == 0 &&
            !m.Slots.any()) {
            m.Known = KnownMessage::XgSystemOn;
        }
        return true;
    }
    if (type != 0) return HighEnd(d, m);
    m.Kind = ExclusiveKind::XgBulk;
    const std::size_t count = m.Kept > 5 ? std::size_t{m.Bytes[4]} * 128 + m.Bytes[5] : 0;
    if (d.Places < 11 || count != d.Places - 10 || m.Slots[4] || m.Slots[5]) {
        m.Warnings |= kBulkCount;
        return HighEnd(d, m);
    }
    m.BodySize = d.Places - 5;
    FinalChecksum(d, m, 4);
    return true;
}

KnownMessage Universal(const ReadMessage& m, std::size_t places) {
    if (m.Slots[3] || m.Slots[4]) return KnownMessage::None;
    const int sub = m.Bytes[3] * 256 + m.Bytes[4];
    if (m.Bytes[1] == kUniversalNonRealTime && places == 5) {
        switch (sub) {
            case 0x0901: return KnownMessage::GmSystemOn;
            case 0x0902: return KnownMessage::GmSystemOff;
            case 0x0903: return KnownMessage::Gm2SystemOn;
            case 0x0601: return KnownMessage::IdentityRequest;
        }
    }
    if (m.Bytes[1] == kUniversalRealTime && places == 7) {
        switch (sub) {
            case 0x0401: return KnownMessage::MasterVolume;
            case 0x0402: return KnownMessage::MasterBalance;
            case 0x0403: return KnownMessage::MasterFineTuning;
            case 0x0404: return KnownMessage::MasterCoarseTuning;
        }
    }
    return KnownMessage::None;
}

}  // namespace

bool Classify(const Draft& d, ReadMessage& m) {
    if (MayHaveLength(d)) {
        if (const std::size_t length = LengthFormBytes(d); length != 0) return ClassifyWithoutLength(d, length, m);
    }
    if (d.DollarRuns && d.Message.LengthBytes == 0) return false;  // runs are read in the length form alone
    if (d.Places < 3) return false;  // F0 and two bytes at least
    m = d.Message;
    m.Size = d.Places + 1;
    m.Template = d.LastSlot != 0;
    m.Device = m.Bytes[2];
    if (StatusInside(m)) return true;
    switch (m.Bytes[1]) {
        case kRolandId: return Roland(d, m);
        case kYamahaId: return Yamaha(d, m);
        case kUniversalNonRealTime:
        case kUniversalRealTime:
            m.Kind = ExclusiveKind::Universal;
            m.Known = Universal(m, d.Places);
            return HighEnd(d, m);
        default: m.Kind = ExclusiveKind::Other; return HighEnd(d, m);
    }
}

}  // namespace scan
}  // namespace korvane
