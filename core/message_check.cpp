#include "core/message_check.h"

#include "core/data_set.h"
#include "core/gs_name.h"
#include "core/hex_byte.h"
#include "core/message_mend.h"

namespace korvane {
namespace {

constexpr std::size_t kAddressBytes = 3;  // the body of a fillable message: address...
constexpr std::size_t kMaxDataBytes = 4;  // ...and 1-4 data bytes

// What the map says of a message whose checksum cannot catch it: bytes in
// the wrong order add up the same.
bool MapWarns(const GsNaming& n) {
    return n.Warns(GsWarning::Unknown) || n.Warns(GsWarning::Inside) || n.Warns(GsWarning::Range) ||
           n.Warns(GsWarning::RunUnknown) || n.Warns(GsWarning::Stray);
}

unsigned Bit(Unfit u, bool set) { return set ? static_cast<unsigned>(u) : 0; }

unsigned UnfitOf(const ReadMessage& m) {
    if (m.Kind != ExclusiveKind::RolandDataSet) return Bit(Unfit::Kind, true);
    if (m.Template) return Bit(Unfit::Template, true);
    if (m.Final == FinalByte::Unsure) return Bit(Unfit::Unsure, true);
    const bool fits = m.BodySize > kAddressBytes && m.BodySize <= kAddressBytes + kMaxDataBytes;
    return Bit(Unfit::Device, m.Device != kGsDevice) | Bit(Unfit::Model, m.ModelSize != 1 || m.Model != kGsModel) |
           Bit(Unfit::Length, !fits);
}

}  // namespace

const ReadMessage* MessageCheck::Subject() const {
    if (Kind == MessageCheckKind::Fillable) return &Reading.DataSet;
    if (Kind == MessageCheckKind::Unfillable && !Reading.Messages.empty()) return &Reading.Messages.front();
    return nullptr;
}

MessageCheck JudgeReading(MessageReading reading) {
    MessageCheck check;
    check.Reading = std::move(reading);
    const MessageReading& r = check.Reading;
    if (r.Count == 0) {
        check.Kind = r.UnendedCount > 0 ? MessageCheckKind::Unended : MessageCheckKind::NoMessage;
    } else if (r.DataSets == 1 && UnfitOf(r.DataSet) == 0) {
        check.Kind = MessageCheckKind::Fillable;
        const ReadMessage& m = r.DataSet;
        for (std::size_t i = 0; i < m.BodySize; ++i) check.Fields[i] = FormatHexByte(m.Bytes[m.BodyBegin + i]);
        check.Naming = NameGsMessage(m.Device, m.Model, m.Body());
        check.MapWarns = MapWarns(check.Naming);
    } else if (r.Count == 1) {
        check.Kind = MessageCheckKind::Unfillable;
        check.Unfits = UnfitOf(r.Messages.front());
    } else {
        check.Kind = MessageCheckKind::Several;
    }
    return check;
}

MessageCheck CheckExclusiveText(std::string_view text) {
    MessageCheck check;
    if (text.empty()) return check;
    if (text.size() > kMaxMessageText) {
        check.Kind = MessageCheckKind::TooLong;
        return check;
    }
    return JudgeReading(ReadExclusiveText(text));
}

void CheckMendReadsTheSame(std::string_view text, MessageCheck& check) {
    check.MendSafe = MendReadsTheSame(text, check.Reading);
}

}  // namespace korvane
