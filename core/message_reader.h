// The message finder's reading of byte tokens into messages, the part of
// its one pass that knows what a data-set message is. Internal to
// core/message_scan.cpp.
#pragma once

#include <cstddef>

#include "core/byte_tokens.h"
#include "core/data_set.h"
#include "core/message_scan.h"

namespace korvane {
namespace scan {

inline constexpr std::size_t kBodyPlace = 5;   // F0 41 <device> <model> 12, then the body
inline constexpr std::size_t kBegunPlace = 6;  // the header and at least one more byte
inline constexpr std::size_t kEndPlace = 7;    // the first place F7 may stand
inline constexpr int kHighByte = 0x80;

// How the tokens of the message being read are written: a message that
// starts with a decimal 240 is decimal throughout; in one that starts with
// a 0x mark, an unmarked number is decimal, as C and its kin read it.
enum class Mode { Hex, ZeroX, Decimal };

// Takes the byte tokens and the breaks between them, and finds the
// messages: places count from F0 at 0, also for a message without F0.
class MessageReader {
public:
    explicit MessageReader(MessageSink& sink) : sink_(sink) { message_.Tokens.reserve(64); }

    bool Active() const { return active_; }
    Mode ReadingMode() const { return mode_; }

    void Feed(const ScannedToken& token) {
        comma_ = false;
        if (!active_) {
            Start(token);
            listStart_ = false;
            return;
        }
        if (token.Value == kExclusiveStart) {
            Break();
            Start(token);
            listStart_ = false;
            return;
        }
        if (pending_) {
            if (token.Value == kExclusiveEnd && place_ >= kEndPlace) return Complete(token, false);
            return Reset();
        }
        if (!Takes(token)) return Reset();
        if (token.Value == kExclusiveEnd) return Complete(token, false);
        pending_ = token.Value >= kHighByte;
        Add(token);
    }

    // Something that is no byte token and may not stand inside a message.
    void Break() {
        if (active_ && message_.NoStart) {
            CompleteList();
        } else if (active_) {
            if (place_ >= kBegunPlace) sink_.Unended(message_.Tokens.front().Offset);
            Reset();
        }
        listStart_ = true;
    }

    // A closing bracket, or a line break after no comma: the end of a list.
    void ListEnd() {
        if (active_ && message_.NoStart) CompleteList();
        if (!active_) listStart_ = true;
    }

    void Newline() {
        if (!comma_) ListEnd();
    }

    void Comma() { comma_ = true; }

private:
    void Start(const ScannedToken& token) {
        if (token.Value == kExclusiveStart) {
            place_ = 1;
            message_.NoStart = false;
        } else if (token.Value == kRolandId && listStart_ && token.Notation != ByteNotation::Decimal) {
            place_ = 2;
            message_.NoStart = true;
        } else {
            return;
        }
        mode_ = token.Notation == ByteNotation::Decimal ? Mode::Decimal
                : token.Notation == ByteNotation::ZeroX ? Mode::ZeroX
                                                        : Mode::Hex;
        active_ = true;
        pending_ = false;
        sum_ = 0;
        message_.Tokens.clear();
        Keep(token);
    }

    // Whether token may stand at the current place.
    bool Takes(const ScannedToken& token) {
        const int v = token.Value;
        switch (place_) {
            case 1: return v == kRolandId;
            case 2: message_.Device = v; return v < kHighByte;
            case 3: message_.Model = v; return v < kHighByte;
            case 4: return v == kDataSetCommand;
            default: return v != kExclusiveEnd || place_ >= kEndPlace;
        }
    }

    void Add(const ScannedToken& token) {
        if (place_ >= kBodyPlace) sum_ = (sum_ + token.Value) % kChecksumModulus;
        ++place_;
        Keep(token);
    }

    // Copied field by field: the token was just written the same way, and
    // a copy as a whole reads it back wider than it was written.
    void Keep(const ScannedToken& token) {
        ScannedToken& kept = message_.Tokens.emplace_back();
        kept.Offset = token.Offset;
        kept.Length = token.Length;
        kept.Value = token.Value;
        kept.Notation = token.Notation;
        kept.Lower = token.Lower;
        kept.Upper = token.Upper;
    }

    void Complete(const ScannedToken& end, bool listEnded) {
        const std::size_t tokens = message_.Tokens.size();
        message_.NoEnd = listEnded;
        message_.BodyBegin = message_.NoStart ? kBodyPlace - 1 : kBodyPlace;
        message_.ChecksumIndex = tokens - 1;
        message_.Given = message_.Tokens.back().Value;
        const int body = ((sum_ - message_.Given) % kChecksumModulus + kChecksumModulus) % kChecksumModulus;
        message_.Right = RolandChecksum(body);
        if (!listEnded) Keep(end);
        sink_.Message(message_);
        Reset();
    }

    // A message without F0 ends with its list.
    void CompleteList() {
        if (place_ >= kEndPlace) return Complete(message_.Tokens.back(), true);
        Reset();
    }

    void Reset() {
        active_ = false;
        pending_ = false;
    }

    MessageSink& sink_;
    ScannedMessage message_;
    bool active_ = false;
    bool pending_ = false;    // the last byte was 80 or more: only F7 or the list's end may follow
    bool listStart_ = true;   // no byte token since the last break: a list may begin
    bool comma_ = false;      // a comma since the last byte token
    Mode mode_ = Mode::Hex;
    std::size_t place_ = 0;   // the place of the next token
    int sum_ = 0;             // of the body and checksum so far, modulo 128
};

}  // namespace scan
}  // namespace korvane
