#include "core/message_kind.h"

#include <span>

#include "core/data_set.h"
#include "core/gs_name.h"
#include "core/gs_write_check.h"
#include "core/roland_models.h"

namespace korvane {
namespace scan {
namespace {

constexpr int kUniversalNonRealTime = 0x7E;
constexpr int kUniversalRealTime = 0x7F;
constexpr std::size_t kRequestBody = 6;      // a three-byte address and a three-byte size
constexpr std::size_t kLongRequestBody = 8;  // ... four and four
constexpr std::size_t kGsAddress = 3;        // the map's addresses
constexpr std::size_t kXgAddress = 3;
constexpr std::size_t kBodyWithChecksum = 5;  // a three-byte address, a data byte and a checksum

// A message of a kind without a checksum whose last byte is 80 or more:
// that byte is named as one inside would be.
bool HighEnd(const Draft& d, ReadMessage& m) {
    const int last = d.Last().Value;
    if (d.Last().Slot || last < kHighByte) return true;
    const bool realTime = last >= kRealTimeFirst;
    m.Warn(realTime ? ReadWarning::RealTimeInside : ReadWarning::StatusInside);
    std::uint8_t& named = realTime ? m.RealTime : m.Status;
    if (named == 0) named = static_cast<std::uint8_t>(last);
    return true;
}

// A status byte inside, or a maker ID of 80 or more where no length
// stood: the message is named by its bytes, its checksum not read.
bool StatusInside(ReadMessage& m) {
    if (m.Bytes[1] >= kHighByte && m.Status == 0 && !m.Slots[1]) {
        m.Warn(ReadWarning::StatusInside);
        m.Status = m.Bytes[1];
    }
    if (!m.Warns(ReadWarning::StatusInside)) return false;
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
        m.Warn(ReadWarning::ByteAfterRange);
    } else {
        const ScannedToken& last = d.Last();
        if (last.Value >= kHighByte) return false;
        // An address, a data byte at least, and their checksum, where the
        // data with that byte is no write the map accepts.
        if (m.BodySize >= kBodyWithChecksum && m.RightKnown && RolandChecksum(Modulo(sum - last.Value)) == last.Value &&
            !AcceptedBody(m)) {
            m.Warn(ReadWarning::ChecksumInRange);
        }
    }
    return true;
}

// The body's first n bytes, or none when they are not all kept.
std::span<const std::uint8_t> KeptBody(const ReadMessage& m, std::size_t n) {
    if (m.BodyBegin + n > m.Kept) return {};
    return m.Run(m.BodyBegin, m.BodyBegin + n);
}

// The size the map gives the parameter at the body's address, 0 where it
// gives none: an address it does not hold, inside a parameter, a name-only
// row, or letters and dots, whose writes may be shorter.
std::size_t ParameterSize(const Draft& d, const ReadMessage& m) {
    const std::span<const std::uint8_t> address = KeptBody(m, kGsAddress);
    if (address.empty()) return 0;
    const std::int64_t at = std::int64_t{m.Model} << 24 | address[0] << 16 | address[1] << 8 | address[2];
    if (at == d.SizedAt) return d.SizeThere;
    const GsNaming n = NameGsMessage(m.Device, m.Model, address);
    const bool sized = n.Param && n.Offset == 0 && n.Param->Kind != GsKind::Text && n.Param->Kind != GsKind::Dots;
    d.SizedAt = at;
    d.SizeThere = sized ? n.Param->Size : 0;
    return d.SizeThere;
}

// The checksum of every byte after the command.
int ChecksumOfAll(const Draft& d, const ReadMessage& m) {
    return RolandChecksum(Modulo(d.Sum - SumOf(m, 1, m.BodyBegin)));
}

void AsData(const Draft& d, ReadMessage& m, std::size_t after) {
    m.Final = FinalByte::Data;
    m.HasChecksum = false;
    m.Given = 0;
    m.Right = ChecksumOfAll(d, m);
    m.BodySize = after;
}

// The byte before the final one is the right checksum of the bytes before
// it, an address and a data byte at least, and the map does not accept
// those data with it as a write (a model or address it does not hold
// included): it is the checksum, and the final byte one after it.
bool SecondChecksum(const Draft& d, ReadMessage& m, const RolandModel& model, std::size_t after) {
    // The bytes before the final one, the byte before it included, add up to
    // a multiple of 128 exactly when the final byte's right checksum is 00.
    if (m.Right != 0 || after < std::size_t{model.AddressLength} + 3) return false;
    const int checksum = d.Back(1).Value;
    if (model.HasMap) {
        const std::span<const std::uint8_t> write = KeptBody(m, after - 1);
        if (write.empty() || AcceptsWrite(m.Model, write)) return false;
    }
    m.Warn(ReadWarning::SecondChecksum);
    m.ByteAfter = static_cast<std::uint8_t>(m.Given);
    m.Given = m.Right = checksum;
    m.BodySize = after - 2;
    m.Mendable = false;
    return true;
}

// What the final byte of a data set or request of a listed model is: the
// checksum, or data where the checksum is missing (core/message_reader.md).
void ReadFinalByte(const Draft& d, ReadMessage& m, const RolandModel& model) {
    const std::size_t address = model.AddressLength;
    const std::size_t after = d.Places - m.BodyBegin;  // the final byte's included
    if (m.Given >= kHighByte) {
        // No data byte; a checksum before it, though, may be.
        if (m.Kind == ExclusiveKind::RolandDataSet) SecondChecksum(d, m, model, after);
        return;
    }
    if (m.Kind == ExclusiveKind::RolandRequest) {
        if (after == 2 * address) AsData(d, m, after);
        return;
    }
    if (after < address) return;
    if (after == address) {
        m.Final = FinalByte::Address;
        m.HasChecksum = m.RightKnown = false;
        m.BodySize = after;
        return;
    }
    if (after == address + 1) return AsData(d, m, after);
    if (SecondChecksum(d, m, model, after) || m.Given == m.Right) return;
    const std::size_t size = model.HasMap && address == kGsAddress ? ParameterSize(d, m) : 0;
    if (size != 0 && after - address == size) return AsData(d, m, after);
    if (size != 0) return;
    m.Final = FinalByte::Unsure;
    m.RightIfData = static_cast<std::uint8_t>(ChecksumOfAll(d, m));
}

// Whether a mend may write the final byte of this body: an address and
// data, or an address and a size.
bool MendableBody(const ReadMessage& m, const RolandModel* model) {
    if (m.Final == FinalByte::Address || m.Final == FinalByte::Unsure) return false;
    if (m.Final == FinalByte::Data && m.LengthBytes != 0) return false;  // the length after F0 would be wrong
    if (m.Kind == ExclusiveKind::RolandRequest) {
        return model ? m.BodySize == 2 * std::size_t{model->AddressLength}
                     : m.BodySize == kRequestBody || m.BodySize == kLongRequestBody;
    }
    return m.BodySize > (model ? std::size_t{model->AddressLength} : kGsAddress);
}

bool Roland(const Draft& d, ReadMessage& m) {
    const std::size_t command = RolandCommandPlace(m);
    int model = 0;
    for (std::size_t i = kModelPlace; i < command; ++i) model = model * 256 + m.Bytes[i];
    if (command + 1 >= d.Places) return false;
    m.Device = m.Bytes[kDevicePlace];
    m.Model = model;
    m.ModelSize = static_cast<int>(command - 3);
    const int id = m.Bytes[command];
    m.Kind = id == kDataSetCommand  ? ExclusiveKind::RolandDataSet
             : id == kRequestCommand ? ExclusiveKind::RolandRequest
                                     : ExclusiveKind::Other;
    if (m.Kind == ExclusiveKind::Other) return HighEnd(d, m);
    const RolandModel* row = FindRolandModel(model, m.ModelSize);
    m.AddressLength = row ? row->AddressLength : 0;
    m.BodyBegin = command + 1;
    if (d.RangeOpen != 0 && d.RangeBegin == m.BodyBegin) return RangeChecksum(d, m);
    if (d.Places < m.BodyBegin + 2) return false;
    m.BodySize = d.Places - 1 - m.BodyBegin;
    FinalChecksum(d, m, m.BodyBegin);
    if (row && !m.Template) ReadFinalByte(d, m, *row);
    m.Mendable = m.Mendable && MendableBody(m, row);
    if (row && m.Kind == ExclusiveKind::RolandRequest && m.BodySize != 2 * std::size_t{row->AddressLength} && m.RightChecksum()) {
        m.Warn(ReadWarning::RequestForDataSet);
    }
    return true;
}

// 43 1n 4C: a parameter change; 43 0n 4C: a bulk dump, whose two count
// bytes give the data's length and whose checksum sums count, address and data.
bool Yamaha(const Draft& d, ReadMessage& m) {
    if (d.Places < 5 || m.Slots[kDevicePlace] || m.Slots[kModelPlace] || m.Bytes[kModelPlace] != kXgModel) {
        return HighEnd(d, m);
    }
    const int type = m.Bytes[kDevicePlace] >> 4;
    m.Device = m.Bytes[kDevicePlace] & 0x0F;
    m.BodyBegin = kModelPlace + 1;
    m.AddressLength = kXgAddress;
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
        m.Warn(ReadWarning::BulkCount);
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
    m.Device = m.Bytes[kDevicePlace];
    if (StatusInside(m)) return true;
    switch (m.Bytes[kMakerPlace]) {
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
