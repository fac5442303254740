#include "core/message_check.h"

#include <cstdint>

namespace korvane {
namespace {

constexpr int kStart = 0xF0;
constexpr int kEnd = 0xF7;
constexpr int kRoland = 0x41;
constexpr int kDataSet = 0x12;
constexpr int kDevice = 0x10;
constexpr int kModel = 0x42;
constexpr int kBodyStart = 5;     // index of the first body byte after F0
constexpr int kAddressBytes = 3;  // the body of a fillable message: address...
constexpr int kMaxDataBytes = 4;  // ...and 1-4 data bytes
constexpr int kModulus = 128;

// What one character of the text can be.
enum CharClass : std::uint8_t {
    // 0-15: a hex digit of that value
    kSeparator = 16,
    kDollar,
    kSmallX,  // x or X: after a 0, the 0x mark
    kSuffixH,
    kOther,
};

constexpr std::array<std::uint8_t, 256> MakeClasses() {
    std::array<std::uint8_t, 256> classes{};
    for (auto& c : classes) c = kOther;
    for (int d = 0; d < 10; ++d) classes['0' + d] = static_cast<std::uint8_t>(d);
    for (int d = 0; d < 6; ++d) {
        classes['A' + d] = static_cast<std::uint8_t>(10 + d);
        classes['a' + d] = static_cast<std::uint8_t>(10 + d);
    }
    for (unsigned char c : {' ', '\t', '\r', '\n', ','}) classes[c] = kSeparator;
    classes['$'] = kDollar;
    classes['x'] = classes['X'] = kSmallX;
    classes['h'] = classes['H'] = kSuffixH;
    return classes;
}

constexpr std::array<std::uint8_t, 256> kClasses = MakeClasses();

// Takes the decoded bytes one by one and splits them into data-set
// messages, recording what the verdict needs as it goes.
class MessageReader {
public:
    explicit MessageReader(MessageCheck& check) : check_(check) {}

    // False as soon as the bytes cannot be data-set messages.
    bool Feed(int byte) {
        if (pos_ < 0) {
            if (byte != kStart) return false;
            pos_ = 0;
            sum_ = 0;
            high_ = false;
            return true;
        }
        if (byte < 0x80 && !high_ && pos_ + 1 >= kBodyStart) {
            Body(++pos_, byte);
            return true;
        }
        if (byte == kEnd) return EndMessage();
        // A byte of 80 or more is allowed only as the checksum, just before F7.
        if (high_ || byte == kStart || (byte >= 0x80 && pos_ + 1 < kBodyStart)) return false;
        high_ = byte >= 0x80;
        const int index = ++pos_;
        if (index < kBodyStart) return Header(index, byte);
        Body(index, byte);
        return true;
    }

    // False when the text ends inside a message.
    bool Finish() {
        if (pos_ >= 0) return false;
        if (check_.Count == 1 && check_.Unfit == 0) {
            for (int i = 0; i < check_.BodyLength; ++i) {
                check_.Fields[static_cast<std::size_t>(i)] = FormatHexByte(body_[static_cast<std::size_t>(i)]);
            }
        }
        return true;
    }

private:
    void Body(int index, int byte) {
        sum_ += byte;
        last_ = byte;
        const int at = index - kBodyStart;
        if (check_.Count == 0 && at < static_cast<int>(body_.size())) body_[static_cast<std::size_t>(at)] = byte;
    }

    bool Header(int index, int byte) {
        if (index == 1) return byte == kRoland;
        if (index == 4) return byte == kDataSet;
        if (index == 2) device_ = byte;
        if (index == 3) model_ = byte;
        return true;
    }

    bool EndMessage() {
        const int checksumIndex = pos_;
        pos_ = -1;
        const int bodyLength = checksumIndex - kBodyStart;
        if (bodyLength < 1) return false;
        const int given = last_;
        const int right = (kModulus - (sum_ - given) % kModulus) % kModulus;
        const int number = ++check_.Count;
        if (number == 1) {
            check_.Device = device_;
            check_.Model = model_;
            check_.BodyLength = bodyLength;
            check_.Given = given;
            check_.Right = right;
            check_.Unfit = (device_ != kDevice ? kUnfitDevice : 0) | (model_ != kModel ? kUnfitModel : 0) |
                           (bodyLength <= kAddressBytes || bodyLength > kAddressBytes + kMaxDataBytes
                                ? kUnfitLength
                                : 0);
        }
        if (given != right) {
            if (check_.Listed < kListedWrong) check_.Wrong[static_cast<std::size_t>(check_.Listed++)] = {number, given, right};
            ++check_.WrongCount;
        }
        return true;
    }

    MessageCheck& check_;
    int pos_ = -1;  // index within the current message (F0 is 0), -1 between messages
    int sum_ = 0;   // of the bytes from the body on, checksum included
    int last_ = 0;
    bool high_ = false;  // the last byte was 80 or more: only F7 may follow
    int device_ = 0;
    int model_ = 0;
    std::array<int, kAddressBytes + kMaxDataBytes> body_{};  // the first message's
};

// Decodes the text's bytes into reader; false when the text is not bytes
// written as described in the header, or the reader refuses them.
bool ReadBytes(std::string_view text, MessageReader& reader) {
    const std::size_t n = text.size();
    const auto cls = [&](std::size_t i) -> int {
        return i < n ? int{kClasses[static_cast<unsigned char>(text[i])]} : int{kOther};
    };
    std::size_t i = 0;
    while (i < n) {
        const int c = cls(i);
        if (c == kSeparator) {
            ++i;
            continue;
        }
        bool marked = false;
        if (c == kDollar) {
            marked = true;
            ++i;
        } else if (c == 0 && cls(i + 1) == kSmallX) {
            marked = true;
            i += 2;
        }
        // The digits, two by two; a digit without its partner is an odd run.
        const std::size_t digits = i;
        for (int high = cls(i); high < kSeparator; high = cls(i)) {
            const int low = cls(i + 1);
            if (low >= kSeparator || !reader.Feed(high * 16 + low)) return false;
            i += 2;
        }
        const std::size_t count = i - digits;
        if (cls(i) == kSuffixH) {
            if (marked) return false;
            marked = true;
            ++i;
        }
        if (count == 0 || (marked && count != 2)) return false;
    }
    return true;
}

}  // namespace

MessageCheck CheckExclusiveText(std::string_view text) {
    MessageCheck check;
    if (text.empty()) return check;
    if (text.size() > kMaxMessageText) {
        check.Kind = MessageCheckKind::TooLong;
        return check;
    }
    MessageReader reader(check);
    if (!ReadBytes(text, reader) || !reader.Finish() || check.Count == 0) {
        MessageCheck none;
        none.Kind = MessageCheckKind::NoMessage;
        return none;
    }
    if (check.Count > 1) {
        check.Kind = MessageCheckKind::Several;
    } else {
        check.Kind = check.Unfit == 0 ? MessageCheckKind::Fillable : MessageCheckKind::Unfillable;
    }
    return check;
}

}  // namespace korvane
