// The reading's part that knows what a System Exclusive message is: takes
// the byte tokens, the names standing for bytes and the breaks between
// them from the character pass (core/message_scan.cpp) and hands each
// message, and each one begun but not ended, to a sink. Internal to the
// reading. The states a message passes through, and what moves it from
// one to the next, are on one page: core/message_reader.md.
#pragma once

#include <cstddef>

#include "core/byte_tokens.h"
#include "core/data_set.h"
#include "core/message_draft.h"
#include "core/read_message.h"

namespace korvane {
namespace scan {

// How the tokens of the message being read are written: a message that
// starts with a decimal 240 (or 65 without F0) is decimal throughout; in
// one that starts with a 0x mark, an unmarked number is decimal, as C and
// its kin read it.
enum class Mode { Hex, ZeroX, Decimal };

inline constexpr std::size_t kMaxHeaderPlace = 6;  // Roland's command after a four-byte model ID

// The final byte of a message as the text holds it, for the mend.
struct FinalToken {
    ScannedToken Token;
    bool Lower = false;  // the case a mended checksum is written in
    // For a checksum added after it: the end of the token before it, and
    // whether the message's hex letters, its own included, are lower case.
    std::size_t Before = 0;
    bool AllLower = false;
};

class MessageSink {
public:
    virtual void Message(const ReadMessage& message, const FinalToken& last, std::size_t offset) = 0;
    // A Roland or XG message begun and at least one byte after its header,
    // then no F7: the offset of its F0.
    virtual void Unended(std::size_t offset) = 0;

protected:
    ~MessageSink() = default;
};

// The states of core/message_reader.md. ReadAhead is no state of a
// reader: it is a copy that reads on (MessageReader::ReadAhead).
enum class ReadState { Idle, Header, Body, Pending };

class MessageReader;

// Reads on from where a list without F0 meets a new header, the list read
// whole (no split): whether it then ends in its right checksum. from: the
// text's place after the header's last byte.
class ListProbe {
public:
    virtual bool ReadsWholeRight(const MessageReader& whole, std::size_t from) = 0;

protected:
    ~ListProbe() = default;
};

class MessageReader {
public:
    explicit MessageReader(MessageSink& sink) : sink_(&sink) {}

    // The read-ahead: a copy of this reader that hands what it reads to
    // probe, so that reading on past a line break changes nothing here.
    // One that does not split reads a list whole over every new header;
    // a copy asks no list probe of its own.
    MessageReader ReadAhead(MessageSink& probe, bool splits = true) const {
        MessageReader copy(*this);
        copy.sink_ = &probe;
        copy.listProbe_ = nullptr;
        copy.splits_ = splits;
        return copy;
    }
    // Where a list without F0 meets a new header, probe says whether it
    // reads whole and right (without one, such a list is split there).
    void SetListProbe(ListProbe* probe) { listProbe_ = probe; }
    // The last byte taken was a name, in a list without F0.
    bool ListAfterName() const {
        return active_ && draft_.Message.NoStart && draft_.LastSlot != 0 && draft_.LastSlot + 1 == draft_.Places;
    }
    bool InList() const { return active_ && draft_.Message.NoStart; }

    ReadState State() const;
    bool Active() const { return active_; }
    // How the message's mode reads a word: whether a number of digits only
    // is decimal here (in a message read so; 240, or 65 where a list may
    // begin, starts one), and whether a hex token must end the message
    // first (a decimal message takes none; one written with 0x marks no
    // unmarked hex, which would read as decimal once its letters were
    // mended away).
    bool ReadsDecimal(int value) const {
        if (active_) return mode_ != Mode::Hex;
        return value == kExclusiveStart || (value == kRolandId && listStart_);
    }
    bool EndsAtHex(bool unmarked) const {
        return active_ && (mode_ == Mode::Decimal || (mode_ == Mode::ZeroX && unmarked));
    }
    std::size_t Offset() const { return draft_.Offset; }
    // Whether a name may stand for the next byte, or the last one turn
    // out to be part of an expression.
    bool TakesSlot() const { return active_ && SlotNext(); }
    bool LastTakesSlot() const;
    // A list without F0 that a line break would end now with a wrong
    // checksum, where the list might go on over the break.
    bool ListWouldEndWrong() const;
    // A $ before more than two hex digits may mark each pair as a byte in
    // the length form (F0 <n> <bytes>) alone: the message so far may be
    // one, and is kept only when it turns out to be one.
    bool TakesDollarRun() const { return active_ && MayBeLengthForm(draft_); }
    void DollarRun() { draft_.DollarRuns = true; }

    void Feed(const ScannedToken& token) {
        // Most tokens: a 7-bit byte of a framed message, which its header
        // takes wherever it stands (HeaderTakes) and which leaves no byte
        // of 80 or more pending.
        if (active_ && !pending_ && !draft_.Message.NoStart && !token.Slot && token.Value < kHighByte) {
            comma_ = false;
            return Add(token);
        }
        FeedAny(token);
    }
    void LastToSlot();
    // Something that is no byte token and may not stand inside a message.
    void Break() {
        if (active_) EndUnfinished();
        listStart_ = true;
    }
    // A closing bracket, or a line break after no comma: the end of a list.
    void ListEnd();
    void Newline() {
        if (!comma_) ListEnd();
    }
    void Comma() { comma_ = true; }
    void Open(char bracket);
    void Close(char bracket);
    // A ( that is neither a cast nor a name's group: it groups bytes, and
    // no mend writes inside it.
    void OpenParen();
    // The end of the text: a list without F0 ends there as at a line end.
    void TextEnd();

private:
    void FeedAny(const ScannedToken& token);
    [[gnu::noinline]] bool KeepsHighByte();
    bool SlotNext() const;
    void EndUnfinished(bool mendable = false);
    void Start(const ScannedToken& token);
    bool HeaderTakes(const ScannedToken& token) const;
    void Add(const ScannedToken& token);
    void SplitAtHeader();
    bool EndsRightBefore(std::size_t n) const;
    void Complete(const ScannedToken* end);
    void CompleteList();
    void Reset() { active_ = false; }
    std::size_t CommandPlace() const;

    MessageSink* sink_;
    ListProbe* listProbe_ = nullptr;
    bool splits_ = true;  // a list without F0 may split at a new header
    Draft draft_;
    bool active_ = false;
    bool pending_ = false;    // the last byte was 80 or more: only F7 or the list's end may follow
    bool listStart_ = true;
    bool comma_ = false;      // a comma since the last byte token
    bool decimalList_ = false;  // a decimal list without F0: commas between all its numbers
    bool oddWidth_ = false;     // ... and one number at least not of two digits before the last, which
    bool lastOdd_ = false;      // a mend may write in another width
    int depth_ = 0;             // brackets open inside the message, a range's aside
    bool grouped_ = false;      // a bracket opened before the body: brackets group, no range
    int parens_ = 0;            // ( open inside the message
    std::size_t closedAt_ = 0;  // Places when a bracket opened inside the message last closed
    bool openedInList_ = false;  // a bracket opened inside a list without F0
    Mode mode_ = Mode::Hex;
};

// Inline: the fast path of Feed ends here for most tokens.
inline void MessageReader::Add(const ScannedToken& t) {
    Draft& d = draft_;
    ReadMessage& m = d.Message;
    const std::size_t p = d.Places;
    const std::size_t at = p & (kHeld - 1);
    // The token this one replaces in the ring is no checksum any more.
    if (d.HeldPlace[at] != 0) {
        d.Lower = d.Lower || d.Held[at].Lower;
        d.Upper = d.Upper || d.Held[at].Upper;
    }
    d.Held[at] = t;
    d.HeldPlace[at] = p;
    if (p < kKeptBytes) {
        m.Bytes[p] = static_cast<std::uint8_t>(t.Slot ? 0 : t.Value);
        if (t.Slot) m.Slots.set(p);
        m.Kept = p + 1;
    }
    if (t.Slot) {
        d.SlotBefore = d.LastSlot;
        d.LastSlot = p;
    } else {
        d.Sum = (d.Sum + t.Value) & (kChecksumModulus - 1);  // both at least 0
        if (t.Notation != m.Notation) m.Notation = ByteNotation::Mixed;
    }
    d.Places = p + 1;
}

}  // namespace scan
}  // namespace korvane
