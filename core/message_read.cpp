#include "core/message_read.h"

#include "core/message_mend.h"
#include "core/message_scan.h"

namespace korvane {
namespace {

// Counts every message, keeps the first ones and every wrong checksum.
class ReadSink final : public scan::MessageSink {
public:
    ReadSink(std::string_view text, MessageReading& reading) : text_(text), lines_(text), r_(reading) {}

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
        r_.Unsure += m.Final == FinalByte::Unsure ? 1 : 0;
        const std::size_t shift = shift_;
        if (m.Missing()) {
            ++r_.Missing;
            if (m.Mendable) AddInsert(m, last, number);
        } else if (m.HasChecksum && m.RightKnown && !m.Template && m.Final == FinalByte::Checksum) {
            ++r_.Checked;
            if (m.Given != m.Right) {
                ++r_.Wrong;
                if (m.Mendable) AddReplace(m, last, number);
            }
        }
        AddShape(m, offset + shift, last.Token.Offset + last.Token.Length + shift_, number);
    }

    void Unended(std::size_t offset) override {
        ++r_.UnendedCount;
        if (static_cast<int>(r_.UnendedLines.size()) < kListedUnended) r_.UnendedLines.push_back(lines_.LineOf(offset));
    }

private:
    void AddReplace(const ReadMessage& m, const scan::FinalToken& last, int number) {
        const ScannedToken& t = last.Token;
        ChecksumMend& mend = r_.Mends.emplace_back();
        mend.Decimal = t.Notation == ByteNotation::Decimal;
        mend.Offset = mend.Decimal ? t.Offset : t.Offset + MarkLength(t.Notation);
        mend.Length = static_cast<std::uint8_t>(mend.Decimal ? t.Length : 2);
        mend.Given = static_cast<std::uint8_t>(m.Given);
        mend.Right = static_cast<std::uint8_t>(m.Right);
        mend.Lower = last.Lower;
        mend.Number = number;
        shift_ += MendedCharacters(text_, mend).size() - mend.Length;
    }

    void AddInsert(const ReadMessage& m, const scan::FinalToken& last, int number) {
        const ScannedToken& t = last.Token;
        ChecksumMend& mend = r_.Mends.emplace_back();
        mend.Insert = true;
        mend.Offset = t.Offset + t.Length;
        mend.Notation = t.Notation;
        mend.Decimal = t.Notation == ByteNotation::Decimal;
        mend.TokenLength = static_cast<std::uint8_t>(t.Length);
        mend.SeparatorLength = static_cast<std::uint32_t>(t.Offset - last.Before);
        mend.Right = static_cast<std::uint8_t>(m.Right);
        mend.Lower = last.AllLower;
        mend.Number = number;
        shift_ += MendedCharacters(text_, mend).size();
    }

    // Folds what a message is, where the mended text places it, into Shape.
    void AddShape(const ReadMessage& m, std::size_t begin, std::size_t end, int number) {
        const FinalByte final = m.Missing() && m.Mendable ? FinalByte::Checksum : m.Final;
        const std::uint64_t fields[] = {begin, end, static_cast<std::uint64_t>(number),
                                        static_cast<std::uint64_t>(m.Kind), m.BodySize,
                                        static_cast<std::uint64_t>(m.Right), static_cast<std::uint64_t>(final),
                                        m.Warnings, static_cast<std::uint64_t>(m.Range) << 2 |
                                                        static_cast<std::uint64_t>(m.Template) << 1 | m.NoStart};
        for (const std::uint64_t f : fields) r_.Shape = (r_.Shape ^ f) * 0x100000001B3ULL;
    }

    void Keep(ReadMessage& kept, const ReadMessage& m, int number, std::size_t offset) {
        kept = m;
        kept.Number = number;
        kept.Line = lines_.LineOf(offset);
    }

    std::string_view text_;
    LineCounter lines_;
    MessageReading& r_;
    std::size_t shift_ = 0;  // characters the mends so far add (or take: a decimal 128 mended to 0)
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
