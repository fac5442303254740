#include "core/message_reader.h"

#include "core/data_set.h"
#include "core/message_kind.h"

namespace korvane {
namespace scan {
namespace {

constexpr std::size_t kListCommandPlace = 4;  // 41 <device> <model> 12 without F0
constexpr std::size_t kListEndPlace = 7;      // ... and a body byte and a checksum at least

bool Is(const ScannedToken& t, int value) { return !t.Slot && t.Value == value; }

}  // namespace

std::size_t MessageReader::CommandPlace() const { return RolandCommandPlace(draft_.Message); }

ReadState MessageReader::State() const {
    if (!active_) return ReadState::Idle;
    if (pending_) return ReadState::Pending;
    const std::size_t p = draft_.Places;
    const bool header = draft_.Message.NoStart ? p <= kListCommandPlace
                        : draft_.Message.Bytes[kMakerPlace] == kRolandId ? p <= kModelPlace || p <= CommandPlace()
                                                                          : p <= kMakerPlace;
    return header ? ReadState::Header : ReadState::Body;
}

// A name after a byte of 80 or more is taken, and ends the reading (Feed):
// so it is read the same once the byte is mended to a checksum under 80.
bool MessageReader::SlotNext() const {
    const std::size_t p = draft_.Places;
    if (p <= kMakerPlace) return false;
    if (draft_.Message.NoStart) return p != kListCommandPlace;
    return draft_.Message.Bytes[kMakerPlace] != kRolandId || p <= kModelPlace || p != CommandPlace();
}

bool MessageReader::LastTakesSlot() const {
    if (!active_ || comma_ || draft_.Places <= kMakerPlace + 1) return false;
    const std::size_t p = draft_.Places - 1;
    if (draft_.Message.NoStart) return p != kListCommandPlace;
    return draft_.Message.Bytes[kMakerPlace] != kRolandId || p < kModelPlace || p != CommandPlace();
}

bool MessageReader::ListWouldEndWrong() const {
    if (!active_ || !draft_.Message.NoStart || comma_ || draft_.Places < kListEndPlace) return false;
    ReadMessage m;
    return Classify(draft_, m) && (m.Wrong() || m.Final == FinalByte::Data || m.Final == FinalByte::Unsure);
}

void MessageReader::Start(const ScannedToken& t) {
    const bool framed = Is(t, kExclusiveStart);
    const bool list = !framed && Is(t, kRolandId) && listStart_;
    if (!framed && !list) return;
    draft_.Reset();
    draft_.Offset = t.Offset;
    draft_.Places = 1;
    draft_.Message.Bytes[0] = static_cast<std::uint8_t>(kExclusiveStart);
    draft_.Message.Kept = 1;
    draft_.Message.NoStart = list;
    draft_.Message.Notation = t.Notation;
    mode_ = t.Notation == ByteNotation::Decimal ? Mode::Decimal
            : t.Notation == ByteNotation::ZeroX ? Mode::ZeroX
                                                : Mode::Hex;
    active_ = true;
    pending_ = false;
    depth_ = 0;
    grouped_ = false;
    parens_ = 0;
    closedAt_ = 0;
    openedInList_ = false;
    decimalList_ = list && t.Notation == ByteNotation::Decimal;
    oddWidth_ = false;
    lastOdd_ = t.Length != 2;
    if (framed) {
        draft_.Lower = t.Lower;
        draft_.Upper = t.Upper;
    } else {
        Add(t);
    }
}

void MessageReader::FeedAny(const ScannedToken& t) {
    const bool comma = comma_;
    comma_ = false;
    if (!active_ || Is(t, kExclusiveStart)) {
        if (active_) {
            EndUnfinished(true);
            listStart_ = true;
        }
        Start(t);
        listStart_ = false;
        return;
    }
    // Pending: F7, or a byte after a high one that the message keeps.
    if (Is(t, kExclusiveEnd)) return Complete(&t);
    if (pending_ && !KeepsHighByte()) return Reset();
    if ((decimalList_ && !comma) || !HeaderTakes(t)) return Reset();
    oddWidth_ = oddWidth_ || lastOdd_;
    lastOdd_ = t.Length != 2;
    pending_ = !t.Slot && t.Value >= kHighByte;
    Add(t);
    if (draft_.Message.NoStart) SplitAtHeader();
}

// A byte of 80 or more with more bytes after it, in a framed message: a
// real-time byte (F8-FF), which a module takes without ending the
// message, is left out of it; another status byte is named and kept (a
// module ends the message there). The first bytes of a length after F0
// are kept as they are. A list without F0 ends at such a byte.
bool MessageReader::KeepsHighByte() {
    Draft& d = draft_;
    if (d.Message.NoStart) return false;
    pending_ = false;
    if (MayBeLength(d)) return true;
    ReadMessage& m = d.Message;
    const int high = d.Last().Value;
    if (high >= kRealTimeFirst) {
        m.Warn(ReadWarning::RealTimeInside);
        if (m.RealTime == 0) m.RealTime = static_cast<std::uint8_t>(high);
        d.HeldPlace[(d.Places - 1) & (kHeld - 1)] = 0;
        d.DropLast(1);
    } else {
        m.Warn(ReadWarning::StatusInside);
        if (m.Status == 0) m.Status = static_cast<std::uint8_t>(high);
    }
    return true;
}

// The fixed bytes: a maker ID written out, and Roland's command; without
// F0 the header is 41 <device> <model> 12 with a one-byte model.
bool MessageReader::HeaderTakes(const ScannedToken& t) const {
    const std::size_t p = draft_.Places;
    if (p > kMaxHeaderPlace) return true;
    if (p == kMakerPlace) return !t.Slot;
    if (draft_.Message.NoStart) return p != kListCommandPlace || Is(t, kDataSetCommand);
    if (draft_.Message.Bytes[kMakerPlace] != kRolandId || p <= kModelPlace) return true;
    return p != CommandPlace() || !t.Slot;
}

void MessageReader::LastToSlot() {
    Draft& d = draft_;
    const std::size_t p = d.Places - 1;
    ScannedToken& t = d.Held[p & (kHeld - 1)];
    if (t.Slot) return;
    d.Sum = Modulo(d.Sum - t.Value);
    t.Slot = true;
    t.Lower = t.Upper = false;
    if (p < kKeptBytes) {
        d.Message.Bytes[p] = 0;
        d.Message.Slots[p] = true;
    }
    d.SlotBefore = d.LastSlot;
    d.LastSlot = p;
    pending_ = false;
}

// A list without F0 meets 41 <device> <model> 12 and a body byte where
// body bytes should stand: the list ended before it, and a new one begins
// there. (Not at the 12 itself: a checksum mended to 12 after 41 <device>
// <model> must not split the list it ends.) Where a second header stands
// one place later (41 41 <device> 12 12), the later one is taken when the
// list then ends in its right checksum, the first 41: so a checksum
// mended to 41 there ends the list where it ended before the mend.
// Likewise a header whose body byte is 41, where the list ends right through
// its 12, waits for the header that 41 begins. A list the probe reads whole
// and right to its end is not split (41 ... 41 00 00 12 05 67).
void MessageReader::SplitAtHeader() {
    Draft& d = draft_;
    if (!splits_ || d.Places < kListEndPlace + 5) return;
    const ScannedToken header[] = {d.Back(4), d.Back(3), d.Back(2), d.Back(1), d.Back(0)};
    for (const ScannedToken& t : header) {
        if (t.Slot) return;
    }
    if (header[0].Value != kRolandId || header[1].Value >= kHighByte || header[2].Value >= kHighByte ||
        header[3].Value != kDataSetCommand) {
        return;
    }
    // 41 <device> <model> 12 41: where the list ends right through that 12
    // (a checksum mended to 12 after bytes like a header's), the 41 begins
    // the next header, which splits the list when it comes.
    if (header[4].Value == kRolandId && EndsRightBefore(1)) return;
    const bool later = header[1].Value == kRolandId && header[4].Value == kDataSetCommand && EndsRightBefore(4);
    const std::size_t moved = later ? 4 : 5;
    // A list that, read whole, ends in its right checksum stays whole,
    // unless the part before the header ends right too.
    if (listProbe_ && !later && !EndsRightBefore(moved) &&
        listProbe_->ReadsWholeRight(*this, header[4].Offset + header[4].Length)) {
        return;
    }
    d.DropLast(moved);
    const bool comma = comma_;
    const bool pending = header[4].Value >= kHighByte;
    Complete(nullptr);
    listStart_ = true;
    Start(header[5 - moved]);
    // The moved bytes count for the decimal rule's widths as read ones do.
    for (std::size_t i = 6 - moved; i < 5; ++i) {
        oddWidth_ = oddWidth_ || lastOdd_;
        lastOdd_ = header[i].Length != 2;
        Add(header[i]);
    }
    listStart_ = false;
    comma_ = comma;
    pending_ = pending;
}

// Whether the list, without its last n bytes (none of them a name), would
// end in its right checksum.
bool MessageReader::EndsRightBefore(std::size_t n) const {
    Draft trial = draft_;
    trial.DropLast(n);
    trial.Message.NoEnd = true;
    ReadMessage m;
    return Classify(trial, m) && m.RightChecksum();
}

// A list without F0 ends here (a mend may write in it only where it ends
// at a bracket, a line end, the text's end or a new message); a framed
// message is left unended.
void MessageReader::EndUnfinished(bool mendable) {
    if (draft_.Message.NoStart) {
        draft_.Message.Mendable = mendable;
        return CompleteList();
    }
    const ReadMessage& m = draft_.Message;
    const int maker = m.Bytes[kMakerPlace];
    const bool roland = maker == kRolandId && draft_.Places > CommandPlace() + 1 && CommandPlace() < m.Kept &&
                        IsRolandCommand(m.Bytes[CommandPlace()]);
    const bool xg = maker == kYamahaId && draft_.Places > 5 && m.Bytes[kModelPlace] == kXgModel;
    if ((roland || xg) && draft_.LastSlot == 0) sink_->Unended(draft_.Offset);
    Reset();
}

void MessageReader::ListEnd() {
    if (active_ && draft_.Message.NoStart) CompleteList();
    if (!active_) listStart_ = true;
}

void MessageReader::TextEnd() {
    if (active_ && draft_.Message.NoStart) return CompleteList();
    Break();
}

void MessageReader::CompleteList() {
    if (draft_.Places >= kListEndPlace && (!decimalList_ || oddWidth_)) return Complete(nullptr);
    Reset();
}

void MessageReader::Complete(const ScannedToken* end) {
    Draft& d = draft_;
    d.Message.NoEnd = end == nullptr;
    if (d.RangeEnd == 0) d.RangeOpen = 0;
    // The final byte stands inside a bracket opened within the message.
    if (openedInList_ || parens_ > 0 || depth_ > 0 || closedAt_ == d.Places) d.Message.Mendable = false;
    ReadMessage m;
    if (Classify(d, m)) {
        // The letters of every token but the final byte decide the case of a
        // mended checksum; with none, the final byte's own.
        bool lower = d.Lower || (end && end->Lower);
        bool upper = d.Upper || (end && end->Upper);
        for (std::size_t i = 0; i < kHeld; ++i) {
            if (d.HeldPlace[i] == 0 || d.HeldPlace[i] >= d.Places - 1) continue;
            lower = lower || d.Held[i].Lower;
            upper = upper || d.Held[i].Upper;
        }
        const ScannedToken& last = d.Last();
        const bool letters = lower || upper;
        FinalToken final{last, letters ? lower && !upper : last.Lower && !last.Upper};
        if (m.Final == FinalByte::Data && d.Places >= 3) {
            final.Before = d.Back(1).Offset + d.Back(1).Length;
            final.AllLower = (lower || last.Lower) && !(upper || last.Upper);
        }
        sink_->Message(m, final, d.Offset);
    }
    Reset();
    if (end) listStart_ = true;
}

}  // namespace scan
}  // namespace korvane
