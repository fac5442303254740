#include "core/message_read.h"

#include "core/message_scan.h"

namespace korvane {
namespace {

// Counts every message, keeps the first ones and every wrong checksum.
class ReadSink final : public scan::MessageSink {
public:
    ReadSink(std::string_view text, MessageReading& reading) : lines_(text), r_(reading) {}

    void Message(const ReadMessage& m, const scan::FinalToken& last, std::size_t offset) override {
        const int number = ++r_.Count;
        const bool keep = r_.Messages.size() < kKeptMessages;
        const bool dataSet = m.Kind == ExclusiveKind::RolandDataSet;
        if (dataSet && ++r_.DataSets == 1) Keep(r_.DataSet, m, number, offset);
        if (keep) Keep(r_.Messages.emplace_back(), m, number, offset);
        r_.Ranges += m.Range ? 1 : 0;
        r_.Templates += m.Template ? 1 : 0;
        r_.Unframed += m.NoStart ? 1 : 0;
        r_.Warned += m.Warnings != 0 ? 1 : 0;
        if (!m.HasChecksum || !m.RightKnown || m.Template) return;
        ++r_.Checked;
        if (m.Given == m.Right) return;
        const ScannedToken& t = last.Token;
        ChecksumMend& mend = r_.Mends.emplace_back();
        mend.Decimal = t.Notation == ByteNotation::Decimal;
        mend.Escape = t.Notation == ByteNotation::BytesLiteral;
        std::size_t length = 0;
        DigitsOfToken(t.Notation, t.Offset, t.Length, mend.Offset, length);
        mend.Length = static_cast<std::uint8_t>(length);
        mend.Given = static_cast<std::uint8_t>(m.Given);
        mend.Right = static_cast<std::uint8_t>(m.Right);
        mend.Lower = last.Lower || mend.Escape;
        mend.Number = number;
    }

    void Unended(std::size_t offset) override {
        ++r_.UnendedCount;
        if (static_cast<int>(r_.UnendedLines.size()) < kListedUnended) r_.UnendedLines.push_back(lines_.LineOf(offset));
    }

private:
    void Keep(ReadMessage& kept, const ReadMessage& m, int number, std::size_t offset) {
        kept = m;
        kept.Number = number;
        kept.Line = lines_.LineOf(offset);
    }

    LineCounter lines_;
    MessageReading& r_;
};

}  // namespace

MessageReading ReadExclusiveText(std::string_view text) {
    MessageReading reading;
    reading.Messages.reserve(kKeptMessages);
    ReadSink sink(text, reading);
    ScanMessages(text, sink);
    return reading;
}

}  // namespace korvane
