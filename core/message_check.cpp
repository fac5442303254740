#include "core/message_check.h"

#include "core/data_set.h"
#include "core/message_scan.h"

namespace korvane {
namespace {

constexpr int kAddressBytes = 3;  // the body of a fillable message: address...
constexpr int kMaxDataBytes = 4;  // ...and 1-4 data bytes

// Counts what the verdict needs as the messages are found.
class CheckSink final : public MessageSink {
public:
    CheckSink(std::string_view text, MessageCheck& check) : lines_(text), check_(check) {}

    void Message(const ScannedMessage& m) override {
        const int number = ++check_.Count;
        if (m.NoStart) ++check_.Unframed;
        if (number == 1) First(m);
        if (m.Given != m.Right) {
            if (check_.Listed < kListedWrong) {
                check_.Wrong[static_cast<std::size_t>(check_.Listed++)] = {number, m.Given, m.Right};
            }
            ++check_.WrongCount;
        }
    }

    void Unended(std::size_t offset) override {
        if (check_.UnendedListed < kListedWrong) {
            check_.UnendedLines[static_cast<std::size_t>(check_.UnendedListed++)] = lines_.LineOf(offset);
        }
        ++check_.UnendedCount;
    }

private:
    void First(const ScannedMessage& m) {
        const int bodyLength = static_cast<int>(m.ChecksumIndex - m.BodyBegin);
        check_.Device = m.Device;
        check_.Model = m.Model;
        check_.BodyLength = bodyLength;
        check_.Given = m.Given;
        check_.Right = m.Right;
        check_.NoStart = m.NoStart;
        check_.NoEnd = m.NoEnd;
        const bool fits = bodyLength > kAddressBytes && bodyLength <= kAddressBytes + kMaxDataBytes;
        check_.Unfit = (m.Device != kGsDevice ? kUnfitDevice : 0) | (m.Model != kGsModel ? kUnfitModel : 0) |
                       (fits ? 0 : kUnfitLength);
        if (check_.Unfit != 0) return;
        for (int i = 0; i < bodyLength; ++i) {
            const std::size_t at = m.BodyBegin + static_cast<std::size_t>(i);
            check_.Fields[static_cast<std::size_t>(i)] = FormatHexByte(m.Tokens[at].Value);
        }
    }

    LineCounter lines_;
    MessageCheck& check_;
};

}  // namespace

MessageCheck CheckExclusiveText(std::string_view text) {
    MessageCheck check;
    if (text.empty()) return check;
    if (text.size() > kMaxMessageText) {
        check.Kind = MessageCheckKind::TooLong;
        return check;
    }
    CheckSink sink(text, check);
    ScanMessages(text, sink);
    if (check.Count == 0) {
        check.Kind = check.UnendedCount > 0 ? MessageCheckKind::Unended : MessageCheckKind::NoMessage;
    } else if (check.Count > 1) {
        check.Kind = MessageCheckKind::Several;
        check.Fields = {};
    } else {
        check.Kind = check.Unfit == 0 ? MessageCheckKind::Fillable : MessageCheckKind::Unfillable;
    }
    return check;
}

}  // namespace korvane
