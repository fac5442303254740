#include "core/message_mend.h"

#include "core/message_scan.h"

namespace korvane {
namespace {

std::string HexDigits(int value, bool lower) {
    const char* digits = lower ? "0123456789abcdef" : "0123456789ABCDEF";
    return {digits[(value >> 4) & 0xF], digits[value & 0xF]};
}

// Copies the text as the pass goes, each wrong checksum token mended.
class MendSink final : public MessageSink {
public:
    explicit MendSink(std::string_view text) : text_(text) {}

    void Message(const ScannedMessage& m) override {
        if (m.Given == m.Right) return;
        if (mended_.empty()) mended_.reserve(text_.size() + 16);
        const ScannedToken& token = m.Tokens[m.ChecksumIndex];
        if (token.Notation == ByteNotation::Decimal) {
            CopyTo(token.Offset);
            mended_ += std::to_string(m.Right);
            copied_ = token.Offset + token.Length;
        } else {
            const std::size_t digits = token.Offset + MarkLength(token.Notation);
            CopyTo(digits);
            mended_ += HexDigits(m.Right, LowerCaseLetters(m));
            copied_ = digits + 2;
        }
    }

    void Unended(std::size_t) override {}

    std::string Result() {
        if (copied_ == 0) return std::string(text_);
        CopyTo(text_.size());
        return std::move(mended_);
    }

private:
    void CopyTo(std::size_t offset) {
        mended_.append(text_.substr(copied_, offset - copied_));
        copied_ = offset;
    }

    std::string_view text_;
    std::string mended_;
    std::size_t copied_ = 0;  // the text before this offset is in mended_
};

}  // namespace

std::string MendExclusiveText(std::string_view text) {
    MendSink sink(text);
    ScanMessages(text, sink);
    return sink.Result();
}

}  // namespace korvane
